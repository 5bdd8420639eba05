/*
 * Builds a sample card launch to fire by hand and names the time zone of the device. The zone is
 * worked out in the constructor of an object that Timezone() gets through Services, so its callers
 * only read a finished text. That text is a region id when the table knows the system's
 * abbreviation, and an offset text otherwise. Both the raw zone and the chosen one are logged.
 */
#include "cash/paycenter/PayCenterCall.h"

#include <algorithm>

#include "cash/paycenter/Requests.h"
#include "cash/util/DebugLog.h"
#include "cash/util/LocalZone.h"

namespace PayCenterCall {
namespace {

// Looked up from abbreviation to id only: EST and EDT both lead to America/New_York. An
// abbreviation used in several regions has one reading here, as CST means America/Chicago.
struct Zone {
    // A view rather than a pointer, so that the search compares characters and not addresses.
    std::string_view Abbreviation;
    const char* Id;
};

// clang-format off
constexpr Zone timezoneNames[] = {
    {"ADT",  "America/Halifax"},     {"AKDT", "America/Juneau"},      {"AKST", "America/Juneau"},
    {"ART",  "America/Argentina/Buenos_Aires"},                       {"AST",  "America/Halifax"},
    {"BDT",  "Asia/Dhaka"},          {"BRST", "America/Sao_Paulo"},   {"BRT",  "America/Sao_Paulo"},
    {"BST",  "Europe/London"},       {"CAT",  "Africa/Harare"},       {"CDT",  "America/Chicago"},
    {"CEST", "Europe/Paris"},        {"CET",  "Europe/Paris"},        {"CLST", "America/Santiago"},
    {"CLT",  "America/Santiago"},    {"COT",  "America/Bogota"},      {"CST",  "America/Chicago"},
    {"EAT",  "Africa/Addis_Ababa"},  {"EDT",  "America/New_York"},    {"EEST", "Europe/Athens"},
    {"EET",  "Europe/Athens"},       {"EST",  "America/New_York"},    {"GMT",  "GMT"},
    {"GST",  "Asia/Dubai"},          {"HKT",  "Asia/Hong_Kong"},      {"HST",  "Pacific/Honolulu"},
    {"ICT",  "Asia/Bangkok"},        {"IRST", "Asia/Tehran"},         {"IST",  "Asia/Kolkata"},
    {"JST",  "Asia/Tokyo"},          {"KST",  "Asia/Seoul"},          {"MDT",  "America/Denver"},
    {"MSD",  "Europe/Moscow"},       {"MSK",  "Europe/Moscow"},       {"MST",  "America/Denver"},
    {"NZDT", "Pacific/Auckland"},    {"NZST", "Pacific/Auckland"},    {"PDT",  "America/Los_Angeles"},
    {"PET",  "America/Lima"},        {"PHT",  "Asia/Manila"},         {"PKT",  "Asia/Karachi"},
    {"PST",  "America/Los_Angeles"}, {"SGT",  "Asia/Singapore"},      {"UTC",  "UTC"},
    {"WAT",  "Africa/Lagos"},        {"WEST", "Europe/Lisbon"},       {"WET",  "Europe/Lisbon"},
    {"WIT",  "Asia/Jayapura"},
};
// clang-format on

struct ChosenZone {
    std::string Text;

    ChosenZone() {
        const std::string name = DateTime::Now().ZoneName();
        DebugLog::Log(Format("def timezone = {0}/{1}", name, LocalZone::DisplayName()));
        // The match is exact. "JST" gives Asia/Tokyo, while a zone that the system names "+03"
        // isn't in the table and falls to the offset text.
        const Zone* known = std::ranges::find(timezoneNames, name, &Zone::Abbreviation);
        // The end test must come first, since a failed search leaves nothing to dereference.
        Text = known != std::end(timezoneNames) ? known->Id : LocalZone::OffsetText();
        DebugLog::Log("use timezone = " + Text);
    }
};

}  // namespace

void Test() {
    const auto request = std::make_shared<NetWorkPayC::LaunchCreditCardRequest>([](const std::string&) {});
    request->AddParam("app_order_id", "20220822-092614-0864020-15816918");
    request->AddParam("amount", 4.99);
    request->AddParam("card_number", "4111111111111111");
    request->AddParam("callback_url", "https://callback.invalid/");
    request->AddParam("currency", "USD");
    request->AddParam("country", "US");
    request->AddParam("state", "unknown");
    request->AddParam("white_list", "rapyd_credit,rade_credit_api");
    request->AddParam("email", "payer@mail.invalid");
    // One string parameter whose text is itself JSON, not a nested object.
    request->AddParam("app_data", R"({"today_max":150,"history_max":150,"total_score":150,"game_number":1})");
    request->AddParam("app_remark", "esf55asdfoi");
    request->Post();
}

const std::string& Timezone() { return Services::Get<ChosenZone>().Text; }

}  // namespace PayCenterCall
