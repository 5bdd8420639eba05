#pragma once

/// The codes of cash-API replies. Servers may send others, so they are plain numbers.
namespace NetWork::HttpRespCode {

enum : int {
    // How a transfer stands, in the two vocabularies that the server's clients use.
    InProgress = -1,
    ConnectionError = -2,
    ProtocolError = -3,
    DataProcessingError = -4,
    Queued = -1,
    Processing = -2,
    Initial = -3,
    Error = -4,
    Aborted = -5,
    ConnectionTimedOut = -6,
    TimedOut = -7,

    // From the server.
    Succ = 0,
    ServerError = 1000,
    SignError = 1099,
    ReLogin = 1100,
    BonusNotEnough = 1102,
    GemNotEnough = 1103,
    ReInvoteCode = 1113,
    ErrorInvoteCode = 1114,
    WithdrawCannotBeCancelled = 1119,
    Withdrawaling = 1126,
    WillStopServer = 1128,
    ServerStopped = 1129,
    LimitLogin = 1130,
    RepeatWithdrawal = 1138,
    ActivityEnd = 1140,
    LimitInvoteTimes = 1142,
    SelfInvoteCode = 1143,
    BothInvoteCode = 1144,
    ProgressionRecharge_ActivityEnd = 1145,
    Black = 1200,
    Frozen = 1203,
    NoAccount = 1204,
    CommonErrorCode = 20001,

    // From the client, about a reply that it cannot use.
    SerializeFail = 100000,
    UnZipFail = 100001,
    HttpKitError = 100002,
    SerializeFailEx = 100003,
};

constexpr bool IsActivityEndCode(int code) { return code == ActivityEnd || code == ProgressionRecharge_ActivityEnd; }

}  // namespace NetWork::HttpRespCode
