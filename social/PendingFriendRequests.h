#pragma once
// This client's friend requests that still await their answer, one count a kind. Each opened one level of
// the short loading overlay; the first answer to arrive ends that level, and answers with nothing pending
// end none, so they never close another flow's level.

namespace Social {

template <class Kind>
class PendingAnswers {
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

// Friend adds: ended by a friend-list update or the add result, whichever comes first.
using PendingFriendRequests = PendingAnswers<struct FriendAdds>;
// Removals (a confirmed removal, a rejected request): ended by the first friend window to hear the result,
// so a result heard by two open windows, or a removal the other player made, never ends a level nobody
// opened.
using PendingFriendRemovals = PendingAnswers<struct FriendRemovals>;

}  // namespace Social
