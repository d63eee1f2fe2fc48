#pragma once
// An empty object on which the kit's modules hang their setters (e.g. the privacy popup's texts).
namespace OrvantSDK {

class Configuration {};

}  // namespace OrvantSDK
