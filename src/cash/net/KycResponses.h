#pragma once

#include "cash/net/Response.h"

// The cash API's replies about checking the payer's identity.
namespace NetWork {

struct KYCTokenResponse : Response {
    struct Data {
        int status = 0;
        std::string token;

        JSON_FIELDS(status, token)
    };

    std::optional<Data> data;

    JSON_REPLY_FIELDS(Response)
};

struct KYCCompleteResponse : Response {
    struct Data {
        int status = 0;
        int kyc_status = 0;

        JSON_FIELDS(status, kyc_status)
    };

    std::optional<Data> data;

    JSON_REPLY_FIELDS(Response)
};

struct KYCOptionalInfoResponse : Response {
    struct Data {
        std::string token;
        std::string kyc_level;
        int status = 0;
        int need_kyc = 0;
        int reward_bonus = 0;
        int kyc_type = 0;
        int kyc_source = 0;
        bool is_artificial = false;

        JSON_FIELDS(token, kyc_level, status, need_kyc, reward_bonus, kyc_type, kyc_source, is_artificial)
    };

    std::optional<Data> data;

    JSON_REPLY_FIELDS(Response)
};

struct KYCOptionalGetRewardResponse : Response {
    struct Data {
        int status = 0;
        int reward_bonus = 0;

        JSON_FIELDS(status, reward_bonus)
    };

    std::optional<Data> data;

    JSON_REPLY_FIELDS(Response)
};

struct KYCStatusResponse : Response {
    struct Data {
        int status = 0;
        std::string kyc_level;

        JSON_FIELDS(status, kyc_level)
    };

    std::optional<Data> data;

    JSON_REPLY_FIELDS(Response)
};

}  // namespace NetWork
