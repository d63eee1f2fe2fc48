/*
 * Maps values of two engine enumerations to fixed strings through stateless overloads, picked by
 * the argument's type. The names are spelled out by hand, so renaming an enumerator does not
 * change the reported text.
 */
#pragma once
// Names of engine enumerations as the kit reports them.
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"

namespace OrvantSDK {

class EnumerationsUtility {
public:
    static std::string GetName(Engine::ScreenOrientation orientation) {
        switch (orientation) {
            case Engine::ScreenOrientation::Portrait:
                return "Portrait";
            case Engine::ScreenOrientation::PortraitUpsideDown:
                return "PortraitUpsideDown";
            case Engine::ScreenOrientation::LandscapeLeft:
                return "LandscapeLeft";
            case Engine::ScreenOrientation::LandscapeRight:
                return "LandscapeRight";
            case Engine::ScreenOrientation::AutoRotation:
                return "AutoRotation";
        }
        // Reached by a value that matches no case, such as an integer cast to the enumeration.
        // With no default label, compilers can warn when a new enumerator lacks a case.
        return "Unknown";
    }
    static std::string GetName(Engine::NetworkReachability reachability) {
        switch (reachability) {
            case Engine::NetworkReachability::NotReachable:
                return "NotReachable";
            case Engine::NetworkReachability::ReachableViaCarrierDataNetwork:
                return "ReachableViaCarrierDataNetwork";
            case Engine::NetworkReachability::ReachableViaLocalAreaNetwork:
                return "ReachableViaLocalAreaNetwork";
        }
        // An unmatched value is reported as no connection, so callers cannot tell the two apart.
        return "NotReachable";
    }
};

}  // namespace OrvantSDK
