#pragma once
// The preference keys of the privacy popup's acceptance (integers: 1 accepted,
// absent or 0 not).
namespace OrvantSDK {

struct PrivacyPolicyConstants {
    static constexpr const char* GdprKey = "OrvantGDPR";
    static constexpr const char* TcfGdprKey = "OrvantTcfGDPR";
};

}  // namespace OrvantSDK
