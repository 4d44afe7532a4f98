/*
 * Keeps the table of event names and does the part of adding, removing and raising that does not
 * depend on the argument types. The first add of a name creates its entry, which then stays, so
 * raw pointers to it can be cached. A broadcast gets its entry from Prepare, which checks the
 * signature, and holds a BroadcastScope while the header's template calls the handlers. During
 * that scope a removal only stamps the handler with a clock value; the last scope of the name to
 * end erases the stamped ones.
 */
#include "net/EventCenter.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <map>

#include "foundation/QmDebugger.h"

namespace detail {
std::string Demangle(const char* mangled) {
    int status = 0;
    char* text = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && text ? text : mangled;
    // The demangler allocates with malloc, so the text is freed here, after it was copied; freeing
    // null on failure does nothing.
    std::free(text);
    // The short name: no namespaces before the outermost type.
    size_t angle = name.find('<');
    // Searching back from the "<" keeps a "::" inside template arguments from being the cut:
    // "A::Box<B::C>" gives "Box<B::C>".
    size_t cut = name.rfind("::", angle);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}
}  // namespace detail

namespace {
using detail::EventEntry;

struct Registry {
    // Held by pointer, so an entry keeps its address when the vector grows; the cache and running
    // broadcasts depend on that.
    std::vector<std::unique_ptr<EventEntry>> entries;
    std::map<std::string, size_t, std::less<>> byName;  // the slow path, once per name and call site
    // A broadcast names its event by a constant, whose text stays where it is: its address finds the entry
    // without comparing it against the table. The entry's own name confirms the hit, as a passing string
    // can come to lie where another did.
    struct Slot {
        const char* data = nullptr;
        size_t size = 0;
        EventEntry* entry = nullptr;
    };
    std::array<Slot, 512> cache{};
    uint64_t clock = 0;
};

Registry& Reg() {
    static Registry registry;
    return registry;
}

EventEntry* FindEntry(std::string_view name) {
    Registry& reg = Reg();
    const auto address = reinterpret_cast<uintptr_t>(name.data());
    // A slot is only a hint: names that share one overwrite each other, which costs a map lookup
    // and nothing more.
    Registry::Slot& slot = reg.cache[((address >> 3) ^ (address >> 12) ^ name.size()) % reg.cache.size()];
    if (slot.data == name.data() && slot.size == name.size() && slot.entry->name == name) return slot.entry;
    auto it = reg.byName.find(name);
    // A miss is not cached, as the name may be added later.
    if (it == reg.byName.end()) return nullptr;
    slot = {name.data(), name.size(), reg.entries[it->second].get()};
    return slot.entry;
}

EventEntry& MakeEntry(std::string_view name) {
    if (EventEntry* entry = FindEntry(name)) return *entry;
    Registry& reg = Reg();
    auto entry = std::make_unique<EventEntry>();
    entry->name = std::string(name);
    reg.byName.emplace(entry->name, reg.entries.size());
    reg.entries.push_back(std::move(entry));
    return *reg.entries.back();
}

// Takes a handler off its name: at once, or marked until the broadcasts under way have ended.
void TakeOff(EventEntry& entry, size_t index) {
    auto& handler = *entry.handlers[index];
    if (handler.removedAt != 0) return;
    --entry.live;
    // Erasing during a broadcast would shift the handlers behind this one and shrink the list
    // below the count the broadcast took.
    if (entry.depth == 0) {
        entry.handlers.erase(entry.handlers.begin() + static_cast<std::ptrdiff_t>(index));
        return;
    }
    // If a broadcast started at 5 and this stamp is 6, that broadcast still calls the handler; one
    // nested in it that starts at 7 skips it.
    handler.removedAt = ++Reg().clock;
    entry.marked = true;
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
        // The stamp alone would let a broadcast under way still call the handler; this flag stops
        // that too.
        handler->cancelled = true;
        RemoveExact(_name, handler.get());
    }
    _handler.reset();
}

EventCenter::BroadcastScope::BroadcastScope(detail::EventEntry& e) : entry(e), start(++Reg().clock) {
    ++entry.depth;
}

EventCenter::BroadcastScope::~BroadcastScope() {
    // With nested broadcasts of one name only the outermost compacts, as the outer ones still walk
    // the list by index.
    if (--entry.depth > 0 || !entry.marked) return;
    std::erase_if(entry.handlers, [](const auto& h) { return h->removedAt != 0; });
    entry.marked = false;
}

void EventCenter::Add(std::string_view name, std::shared_ptr<detail::EventHandler> handler,
                      const SignatureInfo& sig) {
    EventEntry& entry = MakeEntry(name);
    // The signature binds only while live handlers exist; once the last is taken off, the next add
    // may set another.
    if (entry.live > 0 && entry.type != sig.type) {
        throw ListenerException(
            Format("Attempting to add listener with inconsistent signature for event type {0}. Current "
                   "listeners have type "
                   "{1} and listener being added has type {2}",
                   {name, entry.typeName, sig.name}));
    }
    entry.type = sig.type;
    entry.typeName = sig.name;
    entry.handlers.push_back(std::move(handler));
    ++entry.live;
}

void EventCenter::Remove(std::string_view name, const detail::EventHandler& handler,
                         const SignatureInfo& sig) {
    EventEntry* found = FindEntry(name);
    if (!found || found->live == 0) return;  // a name without handlers has no entry
    EventEntry& entry = *found;
    if (entry.type != sig.type) {
        throw ListenerException(
            Format("Attempting to remove listener with inconsistent signature for event type {0}. Current "
                   "listeners have "
                   "type {1} and listener being removed has type {2}",
                   {name, entry.typeName, sig.name}));
    }
    // Searches from the back, so of a pair added twice the later one goes, one per call.
    for (size_t i = entry.handlers.size(); i-- > 0;) {
        const auto& h = *entry.handlers[i];
        if (h.removedAt == 0 && h.Same(handler)) {
            TakeOff(entry, i);
            return;
        }
    }
}

// Finds the handler by its address, because token handlers have no method bytes and Same never
// matches them.
void EventCenter::RemoveExact(const std::string& name, const detail::EventHandler* handler) {
    EventEntry* entry = FindEntry(name);
    if (!entry) return;
    for (size_t i = 0; i < entry->handlers.size(); ++i) {
        if (entry->handlers[i].get() == handler) {
            TakeOff(*entry, i);
            return;
        }
    }
}

detail::EventEntry* EventCenter::Prepare(std::string_view name, const SignatureInfo& sig) {
    EventEntry* entry = FindEntry(name);
    if (!entry || entry->live == 0) {
        QmDebugger::LogWarning(
            "Broadcasting message \"" + std::string(name) +
            "\" but no listener found. Try marking the message with Messenger.MarkAsPermanent.");
        return nullptr;
    }
    if (entry->type != sig.type) {
        throw BroadcastException(Format(
            "Broadcasting message \"{0}\" but listeners have a different signature than the broadcaster.",
            {name}));
    }
    return entry;
}

size_t EventCenter::ListenerCount(std::string_view name) {
    EventEntry* entry = FindEntry(name);
    return entry ? entry->live : 0;
}

void EventCenter::ResetForTests() {
    // Entries stay, so the places found earlier stay good; their handlers go.
    for (auto& entry : Reg().entries) {
        for (auto& h : entry->handlers) h->cancelled = true;
        // Backwards, because an erase moves the later handlers down and a forward walk would skip
        // some.
        for (size_t i = entry->handlers.size(); i-- > 0;) TakeOff(*entry, i);
    }
}
