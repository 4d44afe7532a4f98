#pragma once
// The friend-add requests of this client that still await their answer. Each opened one level of the short
// loading overlay; the first answer to arrive (a friend-list update or the add result) ends that level,
// and answers with nothing pending end none, so they never close another flow's level.

namespace Social {

class PendingFriendRequests {
public:
    // A sender calls this when it opens its level and sends.
    static void Register() { ++_count; }
    // True, taking one, when a request was waiting: the caller ends one level.
    static bool TakeOne() {
        if (_count <= 0) return false;
        --_count;
        return true;
    }
    static int Count() { return _count; }
    static void ResetForTests() { _count = 0; }

private:
    static inline int _count = 0;
};

// The friend removals this client asked for (a confirmed removal, a rejected request). Each opened one level
// of the short loading overlay; the first friend window to hear the removal result ends it, so a result
// heard by two open windows, or a removal the other player made, never ends a level nobody opened.
class PendingFriendRemovals {
public:
    static void Register() { ++_count; }
    static bool TakeOne() {
        if (_count <= 0) return false;
        --_count;
        return true;
    }
    static int Count() { return _count; }
    static void ResetForTests() { _count = 0; }

private:
    static inline int _count = 0;
};

}  // namespace Social
