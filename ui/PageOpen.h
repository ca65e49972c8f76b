// Typed page opens. A page type names its resource (a page name is its template's resource
// path) and takes its show arguments in its typed handler:
//
//   class ShopDialog : public LevelDialog {
//    public:
//     static constexpr std::string_view kPage = "UI/ShopDialog";
//     void OnUIShowArgs(int type);
//   };
//   ModMenu::OverlayDialog<ShopDialog>(2);  // a wrong or missing argument does not compile
//
// PageArgs<Page>(args...) checks the arguments against the handler's parameters at compile
// time and stores each as the exact parameter type, which is what the stack's by-name
// dispatch ("OnUIShowArgs") matches. The string form (a name and UIArgs) stays for pages named
// by data.
#pragma once

#include <any>
#include <concepts>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "ui/UIArgs.h"

namespace QUI {

template <typename Page>
concept NamedPage = requires {
  { Page::kPage } -> std::convertible_to<std::string_view>;
};

namespace detail {
template <typename Handler>
struct ShowParams;
template <typename C, typename... P>
struct ShowParams<void (C::*)(P...)> {
  using type = std::tuple<std::remove_cvref_t<P>...>;
};
template <typename C, typename... P>
struct ShowParams<void (C::*)(P...) noexcept> {
  using type = std::tuple<std::remove_cvref_t<P>...>;
};

template <typename Page>
struct PageParamsOf {
  using type = std::tuple<>;
};
template <typename Page>
requires requires {
  &Page::OnUIShowArgs;
}
struct PageParamsOf<Page> {
  using type = typename ShowParams<decltype(&Page::OnUIShowArgs)>::type;
};

template <typename Params, typename... Args, size_t... I>
UIArgs Pack(std::index_sequence<I...>, Args&&... args) {
  return UIArgs{std::any(std::tuple_element_t<I, Params>(std::forward<Args>(args)))...};
}
}  // namespace detail

// The parameter types of Page's typed show handler, as a tuple (empty without one).
template <NamedPage Page>
using PageParams = typename detail::PageParamsOf<Page>::type;

namespace detail {
template <typename Params, typename... Args>
constexpr bool Fits() {
  if constexpr (sizeof...(Args) != std::tuple_size_v<Params>) {
    return false;
  } else {
    return []<size_t... I>(std::index_sequence<I...>) {
      return (std::is_constructible_v<std::tuple_element_t<I, Params>, Args&&> && ...);
    }
    (std::index_sequence_for<Args...>{});
  }
}
}  // namespace detail

// Whether Page's typed handler takes exactly these arguments.
template <typename Page, typename... Args>
concept PageAccepts = NamedPage<Page> && detail::Fits<PageParams<Page>, Args...>();

// Page's show arguments from exactly its handler's parameters.
template <NamedPage Page, typename... Args>
UIArgs PageArgs(Args&&... args) {
  static_assert(sizeof...(Args) == std::tuple_size_v<PageParams<Page>>,
                "the page's OnUIShowArgs takes another number of arguments");
  static_assert(PageAccepts<Page, Args...>, "an argument does not fit the page's OnUIShowArgs");
  if constexpr (sizeof...(Args) > 0)
    return detail::Pack<PageParams<Page>>(std::index_sequence_for<Args...>{},
                                          std::forward<Args>(args)...);
  else
    return {};
}

}  // namespace QUI
