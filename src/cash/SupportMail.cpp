#include "cash/SupportMail.h"

#include "cash/FunctionDefine.h"
#include "cash/orders/OrderConfirmer.h"
#include "engine/core/Version.h"
#include "engine/host/Host.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/text/Url.h"

namespace {

constexpr size_t kUnnumberedNamed = 10;
constexpr const char* SupportEmailBody = "{0}\n------------------------------\nPlease tell us how can we help you:\n";

}  // namespace

void OpenSupportMail() {
    const FunctionDefine& settings = *FunctionDefine::Instance();
    const DeviceInfo& device = Host::Instance().Device();
    std::string details = Format("ID:{0}\nVersion:{1}\nModel:{2}\n{3}", settings.userId, kAppVersion, device.Model,
                                 device.OperatingSystem);
    // The purchases whose launch never named an order: support finds them by app order id and the player's id.
    if (const OrderConfirmer* orders = OrderConfirmer::Instance()) {
        std::vector<std::string> unnumbered = orders->Unnumbered();
        if (unnumbered.size() > kUnnumberedNamed) unnumbered.resize(kUnnumberedNamed);
        if (!unnumbered.empty()) details += "\nUnanswered purchases: " + Strings::Join(unnumbered, ", ");
    }
    Host::Instance().OpenUrl(Format("mailto:{0}?subject={1}&body={2}", Url::EscapeIllegal(settings.serverEmail),
                                    Url::Escape("Contact us"), Url::Escape(Format(SupportEmailBody, details))));
}
