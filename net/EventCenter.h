#pragma once
// The event bus: a process-wide table from event name to the handlers registered for it. Every handler of
// one name takes the same argument types; adding or raising with other types fails loudly. Handlers run
// synchronously, in the order added. Main thread only: other threads post to the main thread first.
//
// A handler is a member function of a target object, removed again by naming the same pair, or a function
// held by a Subscription token that removes it when the token goes (a component keeps the token as a
// member, so a destroyed component can never be called). A member handler whose target is an engine object
// is skipped once that object is destroyed.

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "engine/rx/Unit.h"

namespace detail {
std::string Demangle(const char* mangled);

template <class T>
struct EventTypeName {
    static std::string Get() { return Demangle(typeid(T).name()); }
};
#define QM_EVENT_TYPE_NAME(Type, Text)            \
    template <>                                   \
    struct EventTypeName<Type> {                  \
        static std::string Get() { return Text; } \
    }
QM_EVENT_TYPE_NAME(bool, "Boolean");
QM_EVENT_TYPE_NAME(int32_t, "Int32");
QM_EVENT_TYPE_NAME(int64_t, "Int64");
QM_EVENT_TYPE_NAME(uint32_t, "UInt32");
QM_EVENT_TYPE_NAME(uint64_t, "UInt64");
QM_EVENT_TYPE_NAME(float, "Single");
QM_EVENT_TYPE_NAME(double, "Double");
QM_EVENT_TYPE_NAME(std::string, "String");
QM_EVENT_TYPE_NAME(engine::rx::Unit, "Unit");
#undef QM_EVENT_TYPE_NAME

template <class... Ts>
struct EventSignature {};

template <class... Ts>
std::string CallBackName() {
    if constexpr (sizeof...(Ts) == 0) {
        return "CallBack";
    } else {
        std::string name = "CallBack<";
        ((name += EventTypeName<Ts>::Get() + ","), ...);
        name.back() = '>';
        return name;
    }
}

struct EventHandler {
    virtual ~EventHandler() = default;
    const void* target = nullptr;
    std::type_index targetType = typeid(void);
    std::string method;      // the member function pointer's bytes; empty for token handlers
    bool cancelled = false;  // its token went: never called again, not even by a broadcast under way
    // When it was taken off its name (on the bus's clock; 0 while registered). A broadcast that began
    // before still calls it, as the list it began with held it; later ones do not.
    uint64_t removedAt = 0;
    bool Same(const EventHandler& other) const {
        return !method.empty() && target == other.target && targetType == other.targetType &&
               method == other.method;
    }
};

template <class... Ts>
struct TypedEventHandler : EventHandler {
    std::function<void(const Ts&...)> call;
};

// One event name's handlers. Entries live as long as the process and keep their place, so a name is
// looked up once and then found by its place; removals during a broadcast only mark the handler, and the
// list is compacted when the last broadcast of the name ends, so a broadcast walks the list itself.
struct EventEntry {
    std::string name;
    std::type_index type = typeid(void);
    std::string typeName;
    std::vector<std::shared_ptr<EventHandler>> handlers;
    size_t live = 0;      // handlers not taken off
    int depth = 0;        // broadcasts of this name under way
    bool marked = false;  // some handler was taken off during a broadcast
};
}  // namespace detail

class EventCenter {
public:
    class ListenerException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    class BroadcastException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Removes its handler when it goes.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept { *this = std::move(other); }
        Subscription& operator=(Subscription&& other) noexcept {
            if (this != &other) {
                Dispose();
                _name = std::move(other._name);
                _handler = std::move(other._handler);
            }
            return *this;
        }
        ~Subscription() { Dispose(); }
        void Dispose();

    private:
        friend class EventCenter;
        std::string _name;
        std::weak_ptr<detail::EventHandler> _handler;
    };

    template <class C, class... P>
    static void AddListener(std::string_view name, C* target, void (C::*method)(P...)) {
        Add(name, MakeMember<C, std::decay_t<P>...>(target, method), Signature<std::decay_t<P>...>());
    }

    template <class C, class... P>
    static void RemoveListener(std::string_view name, C* target, void (C::*method)(P...)) {
        Remove(name, *MakeMember<C, std::decay_t<P>...>(target, method), Signature<std::decay_t<P>...>());
    }

    // Subscribe<int64_t>(name, [](const int64_t& v) { ... }) or Subscribe<>(name, [] { ... }).
    template <class... Ts, class F>
    [[nodiscard]] static Subscription Subscribe(std::string_view name, F&& fn) {
        auto handler = std::make_shared<detail::TypedEventHandler<Ts...>>();
        handler->call = std::forward<F>(fn);
        Add(name, handler, Signature<Ts...>());
        Subscription token;
        token._name = std::string(name);
        token._handler = handler;
        return token;
    }

    // The argument types are the decayed static types of the arguments: Broadcast(name, 6) is
    // CallBack<Int32>, Broadcast(name, int64_t{6}) is CallBack<Int64>.
    template <class... Ts>
    static void Broadcast(std::string_view name, const Ts&... args) {
        detail::EventEntry* entry = Prepare(name, Signature<std::decay_t<Ts>...>());
        if (!entry) return;
        BroadcastScope scope(*entry);
        // Handlers added meanwhile sit past the end taken here; the list never shrinks while scoped.
        const size_t count = entry->handlers.size();
        for (size_t i = 0; i < count; ++i) {
            detail::EventHandler& h = *entry->handlers[i];
            if (h.cancelled || (h.removedAt != 0 && h.removedAt < scope.start)) continue;
            static_cast<detail::TypedEventHandler<std::decay_t<Ts>...>&>(h).call(args...);
        }
    }

    static size_t ListenerCount(std::string_view name);
    // Empties the whole table. The game never does; tests start from a clean table with it.
    static void ResetForTests();

private:
    // Marks a broadcast under way, so removals leave the list in place; compacts it after the last.
    struct BroadcastScope {
        explicit BroadcastScope(detail::EventEntry& entry);
        ~BroadcastScope();
        BroadcastScope(const BroadcastScope&) = delete;
        BroadcastScope& operator=(const BroadcastScope&) = delete;
        detail::EventEntry& entry;
        uint64_t start;
    };

    struct SignatureInfo {
        std::type_index type;
        std::string name;
    };

    // Made once per argument list: every broadcast checks it, and its name is demangled text.
    template <class... Ts>
    static const SignatureInfo& Signature() {
        static const SignatureInfo signature{typeid(detail::EventSignature<Ts...>),
                                             detail::CallBackName<Ts...>()};
        return signature;
    }

    template <class C, class... Ts, class M>
    static std::shared_ptr<detail::TypedEventHandler<Ts...>> MakeMember(C* target, M method) {
        auto handler = std::make_shared<detail::TypedEventHandler<Ts...>>();
        handler->target = target;
        handler->targetType = typeid(C);
        handler->method.assign(reinterpret_cast<const char*>(&method), sizeof(method));
        if constexpr (std::is_base_of_v<engine::Object, C>) {
            handler->call = [alive = engine::Ref<C>(target), method](const Ts&... args) {
                if (C* t = alive.Get()) (t->*method)(args...);
            };
        } else {
            handler->call = [target, method](const Ts&... args) { (target->*method)(args...); };
        }
        return handler;
    }

    static void Add(std::string_view name, std::shared_ptr<detail::EventHandler> handler,
                    const SignatureInfo& sig);
    static void Remove(std::string_view name, const detail::EventHandler& handler, const SignatureInfo& sig);
    static void RemoveExact(const std::string& name, const detail::EventHandler* handler);
    // The entry to call, after the checks; null when nobody listens.
    static detail::EventEntry* Prepare(std::string_view name, const SignatureInfo& sig);
};
