#pragma once
// How a bound type tells the service locator what it may be resolved as:
// a class lists its direct base classes and interfaces,
//
//   class ZeptrixAnalytics : public IAnalytics, public IResolvable {
//   public:
//       using ServiceBases = OrvantSDK::ServiceBaseList<IAnalytics>;
//   };
//
// and the locator follows the lists of those bases in turn. ResolveMany<T>
// finds every binding whose bound type is T or lists T (directly or through
// its bases), without creating the service. A type without a list is only
// itself.
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace OrvantSDK {

template <class... B>
struct ServiceBaseList {};

namespace Detail {
template <class T, class = void>
struct DeclaredBases {
    using type = ServiceBaseList<>;
};
template <class T>
struct DeclaredBases<T, std::void_t<typename T::ServiceBases>> {
    using type = typename T::ServiceBases;
};

// Converts a service held as its bound type T (erased) to one of T's bases.
struct TypeCast {
    std::type_index type;
    std::shared_ptr<void> (*cast)(const std::shared_ptr<void>& asBound);
};

template <class T, class B>
std::shared_ptr<void> CastTo(const std::shared_ptr<void>& asBound) {
    std::shared_ptr<B> base = std::static_pointer_cast<T>(asBound);
    return std::static_pointer_cast<void>(base);
}

template <class T, class Self, class... B>
void CollectBases(std::vector<TypeCast>& out, ServiceBaseList<B...>);

template <class T, class Self>
void CollectBasesOf(std::vector<TypeCast>& out) {
    CollectBases<T, Self>(out, typename DeclaredBases<Self>::type{});
}

template <class T, class Self, class... B>
void CollectBases(std::vector<TypeCast>& out, ServiceBaseList<B...>) {
    static_assert((std::is_base_of_v<B, Self> && ...), "ServiceBases lists a class that is not a base");
    (
        [&] {
            bool known = false;
            for (auto& c : out) known = known || c.type == std::type_index(typeid(B));
            if (!known) out.push_back(TypeCast{std::type_index(typeid(B)), &CastTo<T, B>});
            CollectBasesOf<T, B>(out);
        }(),
        ...);
}

// Every type a T may be resolved as: T itself first, then its declared bases.
template <class T>
std::vector<TypeCast> AssignableTypes() {
    std::vector<TypeCast> out{TypeCast{std::type_index(typeid(T)), &CastTo<T, T>}};
    CollectBasesOf<T, T>(out);
    return out;
}
}  // namespace Detail

}  // namespace OrvantSDK
