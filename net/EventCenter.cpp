#include "net/EventCenter.h"

#include <cxxabi.h>

#include <algorithm>
#include <map>

#include "foundation/QmDebugger.h"

namespace detail {
std::string Demangle(const char* mangled) {
    int status = 0;
    char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && text ? text : mangled;
    std::free(text);
    // The short name: no namespaces before the outermost type.
    size_t angle = name.find('<');
    size_t cut = name.rfind("::", angle);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}
}  // namespace detail

namespace {
struct Entry {
    std::type_index type = typeid(void);
    std::string typeName;
    std::vector<std::shared_ptr<detail::EventHandler>> handlers;
};

std::map<std::string, Entry, std::less<>>& Table() {
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}

std::string Format(std::string text, std::initializer_list<std::string_view> args) {
    int i = 0;
    for (std::string_view arg : args) {
        std::string key = "{" + std::to_string(i++) + "}";
        if (size_t at = text.find(key); at != std::string::npos) text.replace(at, key.size(), arg);
    }
    return text;
}
}  // namespace

void EventCenter::Subscription::Dispose() {
    if (auto handler = _handler.lock()) {
        handler->cancelled = true;
        RemoveExact(_name, handler.get());
    }
    _handler.reset();
}

void EventCenter::Add(std::string_view name, std::shared_ptr<detail::EventHandler> handler, const SignatureInfo& sig) {
    auto& table = Table();
    auto it = table.find(name);
    if (it == table.end()) it = table.emplace(std::string(name), Entry{}).first;
    Entry& entry = it->second;
    if (!entry.handlers.empty() && entry.type != sig.type) {
        throw ListenerException(Format(
            "Attempting to add listener with inconsistent signature for event type {0}. Current listeners have type "
            "{1} and listener being added has type {2}",
            {name, entry.typeName, sig.name}));
    }
    entry.type = sig.type;
    entry.typeName = sig.name;
    entry.handlers.push_back(std::move(handler));
}

void EventCenter::Remove(std::string_view name, const detail::EventHandler& handler, const SignatureInfo& sig) {
    auto& table = Table();
    auto it = table.find(name);
    if (it == table.end()) return;
    Entry& entry = it->second;
    if (entry.handlers.empty()) {
        throw ListenerException(Format(
            "Attempting to remove listener with for event type \"{0}\" but current listener is null.", {name}));
    }
    if (entry.type != sig.type) {
        throw ListenerException(Format(
            "Attempting to remove listener with inconsistent signature for event type {0}. Current listeners have "
            "type {1} and listener being removed has type {2}",
            {name, entry.typeName, sig.name}));
    }
    auto last = std::find_if(entry.handlers.rbegin(), entry.handlers.rend(),
                             [&](const auto& h) { return h->Same(handler); });
    if (last != entry.handlers.rend()) entry.handlers.erase(std::next(last).base());
    if (entry.handlers.empty()) table.erase(it);
}

void EventCenter::RemoveExact(const std::string& name, const detail::EventHandler* handler) {
    auto& table = Table();
    auto it = table.find(name);
    if (it == table.end()) return;
    std::erase_if(it->second.handlers, [handler](const auto& h) { return h.get() == handler; });
    if (it->second.handlers.empty()) table.erase(it);
}

std::vector<std::shared_ptr<detail::EventHandler>> EventCenter::Prepare(std::string_view name,
                                                                        const SignatureInfo& sig) {
    auto& table = Table();
    auto it = table.find(name);
    if (it == table.end()) {
        QmDebugger::LogWarning("Broadcasting message \"" + std::string(name) +
                               "\" but no listener found. Try marking the message with Messenger.MarkAsPermanent.");
        return {};
    }
    if (it->second.handlers.empty() || it->second.type != sig.type) {
        throw BroadcastException(Format(
            "Broadcasting message \"{0}\" but listeners have a different signature than the broadcaster.", {name}));
    }
    return it->second.handlers;  // a copy: changes during the broadcast don't change who is called
}

size_t EventCenter::ListenerCount(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? 0 : it->second.handlers.size();
}

void EventCenter::ResetForTests() { Table().clear(); }
