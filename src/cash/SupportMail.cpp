#include "cash/SupportMail.h"

#include "cash/FunctionDefine.h"
#include "cash/orders/OrderConfirmer.h"
#include "engine/core/Version.h"
#include "engine/host/Host.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/text/Url.h"

namespace {

/// Of each kind of purchase that support must settle by hand, so that the mail stays short.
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
        // And those still unsettled after 72 hours, by app order id and order number.
        std::vector<std::string> givenUp;
        for (const auto& [appOrderId, number] : orders->GivenUp()) {
            if (givenUp.size() < kUnnumberedNamed) givenUp.push_back(appOrderId + " (" + number + ")");
        }
        if (!givenUp.empty()) details += "\nUnsettled orders: " + Strings::Join(givenUp, ", ");
    }
    Host::Instance().OpenUrl(Format("mailto:{0}?subject={1}&body={2}", Url::EscapeIllegal(settings.serverEmail),
                                    Url::Escape("Contact us"), Url::Escape(Format(SupportEmailBody, details))));
}
