/*
 * Records each request before answering it; addresses are answered from the per-scheme table,
 * files with success whether they exist or not.
 */
#include "services/recording/RecordingLinkOpener.h"

#include "services/MainThread.h"
#include "services/Url.h"

namespace services {

void RecordingLinkOpener::Open(std::string address, Continuation<Unit> done) {
    // Looked up before the address is moved away; a scheme without an entry counts as not opened.
    auto it = _opens.find(SchemeOf(address));
    bool opens = it != _opens.end() && it->second;
    _addresses.push_back(std::move(address));
    Deliver(done, opens ? Outcome<Unit>::Succeeded({}) : Outcome<Unit>::Failed(NotOpened));
}

void RecordingLinkOpener::OpenFile(std::filesystem::path file, Continuation<Unit> done) {
    _files.push_back(std::move(file));
    Deliver(done, Outcome<Unit>::Succeeded({}));
}

}  // namespace services
