#pragma once

#include <any>
#include <iosfwd>
#include <span>

#include "engine/core/Random.h"
#include "engine/crypto/Crypto.h"
#include "engine/scene/Node.h"
#include "engine/time/DateTime.h"
#include "framework/utils/JsonSerializer.h"

class Camera;
class RenderTexture;
class Text;
class Texture;

/// The SDK's odds and ends. Each group below has a source file of its own.
namespace VelmoraUtils {

using CallbackHandler = std::function<void(const std::any& sender)>;

// Hashes and ciphers.

/// The signature that the backend knows: SHA-256 of the parts and the signing constant, in hexadecimal.
std::string HashSpecific(std::initializer_list<std::string_view> parts);
std::string HashData(std::string_view data);
std::string Md5Sum(std::string_view text);
std::string HashToSHA1(std::string_view text);
std::string GetDeviceID();
std::string GetDeviceUID();

// These three throw CryptoError. The password salts the file pass phrase, and has eight characters or more.
Crypto::Aes NewRijndaelManaged(std::string_view password);
std::string EncryptRijndael(std::string_view text, std::string_view password);
std::string DecryptRijndael(std::string_view cipherText, std::string_view password);
bool IsBase64String(std::string_view text);

// JSON. Dates are ISO 8601 whatever `isoDates` says, as there is no other form.

inline JsonSerializer GetSerializer() { return {}; }

template <class T>
std::string ToJson(const T& value) {
    return GetSerializer().Serialize(value);
}

template <class T>
T FromJson(std::string_view json, bool /*isoDates*/ = true) {
    return GetSerializer().Deserialize<T>(json);
}

/// The JSON inside a signed envelope; nothing when the hash is wrong.
std::optional<std::string> OpenServerEnvelope(std::string_view text);

template <class T>
std::optional<T> FromServerJson(std::string_view text) {
    const std::optional<std::string> json = OpenServerEnvelope(text);
    return json ? FromJson<std::optional<T>>(*json, false) : std::nullopt;
}

/// Text to and from gzip in Base64.
std::string CompressText(std::string_view text, int level);
std::string DecompressText(std::string_view packed);

template <class T>
std::string ToCompressedJson(const T& value, bool /*isoDates*/, int level) {
    return CompressText(JsonSerializer{.OmitDefaults = true}.Serialize(value), level);
}

template <class T>
T FromCompressedJson(std::string_view packed, bool isoDates) {
    return FromJson<T>(DecompressText(packed), isoDates);
}

// Files and the platform.

std::string PersistentDataUrl();
std::string StreamingAssetsUrl();
std::string GetCurrentPlateform();
inline std::string GetAndroidAdvertiserID() { return ""; }
/// The name of the packed file's update copy if there is one.
std::string AssetBundlePath(const std::string& fileName);
/// Whether "Content" in the writable folder holds it.
bool DoesFileExist(const std::string& name);
/// Tries the path, then the path with ".txt".
std::optional<std::string> ReadTextFile(const std::string& name);
void WriteTextFile(const std::string& path, std::string_view text);
void CopyStream(std::istream& source, std::ostream& target);
std::string ItemTextureFromId(std::string_view id);

// Texts and numbers.

/// RRGGBB or RRGGBBAA; any other length is white. Throws FormatError for other characters.
Color ParseColor(std::string_view hex);
std::string RGBToHex(Color color);
/// Moves a time before ten in the morning to ten.
DateTime FitIntoDecenthours(DateTime time);
bool IsClientVersionDeprecated(std::string_view clientVersion, std::string_view serverVersion);

/// The ISO 4217 code of a currency symbol.
std::optional<std::string> GetCurrencySymbol(std::string_view symbol);
std::string GetFormatFromISO(double amount, const std::string& isoCode, std::string_view defaultFormat = "");

/// The bucket, such as "10s-20s", of the seconds since a UTC time.
std::string ElapsedSince(DateTime start, int step, int max);
std::string BucketValue(double value, int step, int max);
/// The value as a percentage of `max`, in multiples of `step`.
int BucketIntValue(int value, int step, int max);
int PowerOfTwo(int n);

std::string GenerateRandomName();
inline float RandomFloat(float max, float min = 0) { return Random::Gameplay().Range(min, max); }

template <class T>
void ShuffleList(std::vector<T>& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[count - 1], list[Random::Gameplay().Range(0, count)]);
    }
}

// The scene.

/// Throws, naming `componentType`, when the root is null or has no such child.
Node& RequireChild(const Node* root, std::string_view path, const std::type_info& componentType);
/// Null when the whole scene has no active node of that name.
Node* FindObject(std::string_view name);

template <class T>
T* FindComponent(const Node* root, std::string_view path) {
    return RequireChild(root, path, typeid(T)).Get<T>();
}

template <class T>
T* FindComponent(std::string_view name) {
    return Handle<Node>(FindObject(name))->Get<T>();
}

/// Throws when no template has that name.
Node& InstantiateTemplate(std::string_view path);
Node& InstantiateTemplate(std::string_view path, Node& parent, Vec3 position = Vec3(0), Quat rotation = kNoRotation);

/// Always reaches the direct children; `allChildren` reaches all below them too.
void SetLayerOfGo(int layer, Node& node, bool allChildren);
void SetLayerOfGo(std::string_view layerName, Node& node, bool allChildren);
void SetLayerRecursively(Node& node, int layer);
void KeepSizeButChangeParent(Node& node, Node& parent, std::optional<Vec3> localPosition = std::nullopt);
void OverrideCameraObject(Node* cameraObject);

void KillAllTweens(const Object* target, bool completeFirst);
/// Returns when it will be over.
float BumpAnim(Node& node, float delay);
void ShakeAnim(Node& node, float amplitude, bool vertical, bool horizontal);

// What is on screen.

/// Null, with a warning, when there is no source.
std::shared_ptr<Texture> ScreenShotCamera(int width, int height, Camera* camera);
std::shared_ptr<Texture> ScreenShotRenderer(int width, int height, const RenderTexture* renderTexture);

/// Our font covers every language that we ship, so there is nothing to switch.
inline void SwitchToLocalFont(const Text&) {}
/// False when the scene has no "EventSystem".
bool SetEventActive(bool active);
void SetInputEventsEnables(Node& node, bool enabled);
void StopParticles(Node& node);
/// Stacks the rectangles from the top, centred between the header and the footer.
void AutoVerticalLayout(float totalHeight, float header, float footer, std::span<Node* const> rectangles,
                        float maxMargin);

}  // namespace VelmoraUtils
