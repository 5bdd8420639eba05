/*
 * Shows the provider's events as status text and sends an ad request when the button is clicked.
 * OnCreate subscribes to the events, and OnReady makes the button usable only after a successful
 * initialization.
 */
#include "sdk/ads/TestQuorvo.h"

#include "sdk/ads/Quorvo.h"

void TestQuorvo::OnCreate() {
    // The lambda keeps the bare pointer, so status must outlive the subscription; the string
    // literals passed below do.
    const auto showOn = [this](Event<>& event, const char* status) {
        event.Subscribe(*this, [this, status] { statusTxt->Value = status; });
    };
    Quorvo::Events& events = Quorvo::Events::Instance();
    events.OnReady.Subscribe(*this, [this](bool success) { OnReady(success); });
    showOn(events.OnNoAdAvailable, "Quorvo Result : No ad available");
    showOn(events.OnAdNoReward, "Quorvo Result : Ad No reward");
    showOn(events.OnAdRewarded, "Quorvo Result : Ad Rewarded !");
    statusTxt->Value = "Waiting Quorvo initialization";
}

void TestQuorvo::OnReady(bool success) {
    statusTxt->Value =
        success ? "Quorvo initialized" : "Quorvo Init Failed,\n Please check current platform and internet connection.";
    adRequestBtn->Interactable = success;
}

void TestQuorvo::OnAdRequestBtnClick() {
    Quorvo::Quorvo* provider = Quorvo::Quorvo::Instance();
    const bool hasAd = provider && provider->Available() && provider->CheckAd();
    if (hasAd) provider->AdRequest();
    statusTxt->Value = hasAd ? "Ad request send" : "Quorvo isn't available";
}
