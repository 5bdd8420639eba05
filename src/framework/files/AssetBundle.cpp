/*
 * Parses the whole bundle on construction and keeps each asset decoded from Base64, ready for
 * lookup by name.
 */
#include "framework/files/AssetBundle.h"

#include "engine/crypto/Crypto.h"
#include "engine/json/JsonValue.h"

AssetBundle::AssetBundle(ByteView file) {
    JsonValue::Parse(file).Reader().ForEachMember(
        [&](const std::string& name, JsonReader asset) { _assets[name] = Crypto::FromBase64(asset.AsString()); });
}
