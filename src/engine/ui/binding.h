#pragma once
// Typed data binding. A context (a view model) exposes properties and streams as members or accessors; a widget
// binds to one by member pointer, never by a path in a string, and the binding belongs to the widget:
//
//   Bind(gemsText, hud, &HudContext::gems, [](Text& t, int n) { t.SetText(fmt::format("{}", n)); });
//   BindCommand(shopButton, hud, &HudContext::openShop);
//   BindToggle(musicToggle, options, &OptionContext::musicOn);
//
// A binding ends when its widget ends; a property binding also ends when its property does, and a command binding
// when its context (a lifetime) ends.
#include <concepts>
#include <functional>

#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace engine {

namespace binding_detail {
template <class T>
T ValueOf(const Observable<T>&);  // the type a stream (a property, a subject) carries
}  // namespace binding_detail

// `apply(widget, value)` runs with the current value at once (for a property) and with every new one.
template <class Widget, class Context, class Member, class Apply>
  requires std::derived_from<Widget, Lifetime>
Subscription Bind(Widget& widget, Context& context, Member member, Apply apply) {
  decltype(auto) source = std::invoke(member, context);
  using Value = decltype(binding_detail::ValueOf(source));
  static_assert(std::invocable<Apply&, Widget&, const Value&>, "the setter must take the widget and the bound value");
  return source.Subscribe(widget, [&widget, apply = std::move(apply)](const Value& v) mutable { apply(widget, v); });
}

// Each click of the button pushes into the context's command subject.
template <class Context, class Member>
  requires std::derived_from<Context, Lifetime>
void BindCommand(Button& button, Context& context, Member member) {
  static_assert(std::same_as<std::decay_t<std::invoke_result_t<Member, Context&>>, Subject<Unit>>,
                "a command is a Subject<Unit> of the context");
  Subscription clicks = button.OnClick().Subscribe(button, [&context, member] { std::invoke(member, context).OnNext(); });
  Tie contextEnds = context.OnEnd([clicks]() mutable { clicks.Dispose(); });
  button.OnEnd([contextEnds]() mutable { contextEnds.Cut(); });
}

// Both ways: the toggle shows the property, and flipping the toggle sets it.
template <class Context, class Member>
void BindToggle(Toggle& toggle, Context& context, Member member) {
  Property<bool>& property = std::invoke(member, context);
  Subscription shown = property.Subscribe(toggle, [&toggle](bool on) { toggle.SetOn(on); });
  toggle.OnChanged().Subscribe(toggle, [&property, shown](bool on) {
    if (shown.Active()) property.Set(on);  // a property completes its stream when it goes, so this is still there
  });
}

}  // namespace engine
