#pragma once
// A call from a component to a part of the game above it (a layer below cannot name the one above),
// filled in when the game is assembled. Every live link knows its name; a required link still empty
// once the game is put together is reported by UnsetLinks(), so a missing piece stops the start with
// its name instead of doing nothing. An empty link called anyway returns R{}.
//   engine::Link<bool()> isCombatPause{"ReActUI.isCombatPause"};
//   hud->links.isCombatPause = [combat] { return combat->isCombatPause; };

#include <cstdlib>
#include <functional>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class LinkBase {
  public:
    enum class Need { Required, Optional };

    // The names of the required links of every live object that are still empty.
    static std::vector<std::string> UnsetLinks();

    const char* name() const { return name_; }
    virtual bool isSet() const = 0;

  protected:
    LinkBase(const char* name, Need need);
    LinkBase(const LinkBase& other);
    LinkBase& operator=(const LinkBase&) { return *this; }  // name and need stay with the slot
    virtual ~LinkBase();

  private:
    const char* name_;
    Need need_;
};

template <class Signature>
class Link;

template <class R, class... Args>
class Link<R(Args...)> final : public LinkBase {
  public:
    using Function = std::function<R(Args...)>;

    explicit Link(const char* name, Need need = Need::Required) : LinkBase(name, need) {}
    // A filled link with no slot of its own, as a value to assign to a slot (`slot = {.x = ...}`).
    template <class F>
        requires std::is_constructible_v<Function, F&&> && (!std::is_same_v<std::decay_t<F>, Link>) &&
                 (!std::is_convertible_v<F&&, const char*>)
    Link(F&& function)  // NOLINT: implicit, so a record of links reads as one of functions
        : LinkBase("(a value)", Need::Optional), function_(std::forward<F>(function)) {}
    Link(const Link&) = default;
    Link& operator=(const Link& other) {
        function_ = other.function_;
        return *this;
    }
    template <class F>
        requires std::is_constructible_v<Function, F&&> && (!std::is_same_v<std::decay_t<F>, Link>)
    Link& operator=(F&& function) {
        function_ = Function(std::forward<F>(function));
        return *this;
    }

    bool isSet() const override { return static_cast<bool>(function_); }
    explicit operator bool() const { return isSet(); }
    R operator()(Args... args) const {
        if (!function_) {
            if constexpr (std::is_void_v<R> || std::is_default_constructible_v<R>) {
                return R();
            } else {
                std::abort();  // a link with no empty answer: its callers test it first
            }
        }
        return function_(std::forward<Args>(args)...);
    }
    const Function& function() const { return function_; }

  private:
    Function function_;
};

}  // namespace engine
