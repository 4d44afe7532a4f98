/*
 * Turns a login token into an identity and keeps, in memory, the account behind each identity.
 * ReadToken tries the guest and dev prefixes first, then a three-part web token, and falls back to
 * a digest, so a token that names nobody still leads to the same account each time. That identity
 * is the key for Find, Add and Save, while player states go by user id, which Add settles.
 */
#include "tools/localstack/Accounts.h"

#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace localstack {

namespace {

// Plain decimal numbers up to 2^53: ids that every JSON reader and both ends keep exactly.
uint64_t AsUserId(const std::string& text) {
    // 2^53 is 9007199254740992, sixteen digits, so the length check keeps stoull from overflowing
    // and the last line only trims the top of the range. A leading zero is refused, so "007" does
    // not become 7; a result of 0 means no usable id.
    if (text.empty() || text.size() > 16 || text[0] == '0') return 0;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
    const uint64_t value = std::stoull(text);
    return value <= (uint64_t{1} << 53) ? value : 0;
}

// Takes both the URL and the plain alphabet, padded or not, and gives none on any other character.
// Each character adds six bits and a byte leaves once eight are waiting: "TWE" is 18 bits, giving
// "Ma" and two leftover bits that are dropped.
std::optional<std::string> Base64UrlDecode(const std::string& text) {
    std::string out;
    uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        int value;
        if (c >= 'A' && c <= 'Z') {
            value = c - 'A';
        } else if (c >= 'a' && c <= 'z') {
            value = c - 'a' + 26;
        } else if (c >= '0' && c <= '9') {
            value = c - '0' + 52;
        } else if (c == '-' || c == '+') {
            value = 62;
        } else if (c == '_' || c == '/') {
            value = 63;
        } else if (c == '=') {
            break;
        } else {
            return std::nullopt;
        }
        bits = (bits << 6) | static_cast<uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return out;
}

// The payload of a token shaped as a JSON web token (three dot-separated parts), when it is an object.
std::optional<nlohmann::json> WebTokenClaims(const std::string& token) {
    const size_t first = token.find('.');
    const size_t second = first == std::string::npos ? first : token.find('.', first + 1);
    // A missing first dot carries npos through to here, so too few dots and too many are both
    // refused.
    if (second == std::string::npos || token.find('.', second + 1) != std::string::npos) return std::nullopt;
    const auto payload = Base64UrlDecode(token.substr(first + 1, second - first - 1));
    if (!payload) return std::nullopt;
    auto claims = nlohmann::json::parse(*payload, nullptr, false);
    if (!claims.is_object()) return std::nullopt;
    return claims;
}

std::string Text(const nlohmann::json& claims, const char* key) {
    const auto found = claims.find(key);
    return found != claims.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A token that names nobody is kept only as its digest: the accounts file holds no secret of the client's.
std::string Digest(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("no SHA-256 digest of a token");
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

SignIn Development(const std::string& user, const std::string& name) {
    SignIn signIn;
    signIn.kind = SignIn::Kind::Development;
    signIn.identity = "dev:" + user;
    signIn.name = ShownName(name.empty() ? user : name);
    signIn.wishedUserId = AsUserId(user);
    return signIn;
}

}  // namespace

// Walks the text by UTF-8 sequence, so the limit counts characters and never cuts one in half; 24
// of them may take 96 bytes. Spaces are trimmed after the count, so leading ones use up part of
// the 24. Text with nothing left gives an empty name, which Add fills in.
std::string ShownName(const std::string& text) {
    std::string shown;
    int characters = 0;
    for (size_t i = 0; i < text.size() && characters < 24;) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80         ? 1
                              : (lead >> 5) == 6  ? 2
                              : (lead >> 4) == 14 ? 3
                              : (lead >> 3) == 30 ? 4
                                                  : 0;
        // Length 0 marks a byte that cannot begin a character. The bounds check comes before the
        // loop, which reads up to length - 1 bytes ahead.
        bool whole = length != 0 && i + length <= text.size();
        for (size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!whole) {
            ++i;  // a broken sequence is no character
            continue;
        }
        if (length > 1 || (lead >= 0x20 && lead != 0x7F)) {
            shown.append(text, i, length);
            ++characters;
        }
        i += length;
    }
    const size_t start = shown.find_first_not_of(' ');
    if (start == std::string::npos) return {};
    return shown.substr(start, shown.find_last_not_of(' ') - start + 1);
}

std::optional<SignIn> ReadToken(const std::string& token) {
    if (token.empty()) return std::nullopt;
    if (token.starts_with("guest:") && token.size() > 6) {
        SignIn signIn;
        signIn.identity = token;
        return signIn;
    }
    if (token.starts_with("dev:") && token.size() > 4) return Development(token.substr(4), "");
    if (const auto claims = WebTokenClaims(token)) {
        std::string user = Text(*claims, "user_id");
        // A user_id that is missing, empty or not a string reads as empty here, so sub gets its
        // turn.
        if (user.empty()) user = Text(*claims, "sub");
        if (!user.empty()) return Development(user, Text(*claims, "name"));
    }
    SignIn signIn;
    signIn.kind = SignIn::Kind::Unnamed;
    signIn.identity = "token:" + Digest(token);
    return signIn;
}

std::optional<Account> MemoryAccountBook::Find(const std::string& identity) {
    const auto found = _byIdentity.find(identity);
    if (found == _byIdentity.end()) return std::nullopt;
    return found->second;
}

Account MemoryAccountBook::Add(Account account, const std::string& namePrefix) {
    auto taken = [this](uint64_t id) {
        return std::any_of(_byIdentity.begin(), _byIdentity.end(),
                           [id](const auto& entry) { return entry.second.userId == id; });
    };
    // A wished id is kept only when nonzero and free. Otherwise the counter steps over ids already
    // given out by wish: with 1001 wished and taken, the next guest gets 1002.
    if (account.userId == 0 || taken(account.userId)) {
        while (taken(_nextUserId)) ++_nextUserId;
        account.userId = _nextUserId++;
    }
    account.homeId = _nextHomeId++;
    if (account.name.empty()) account.name = namePrefix + std::to_string(account.userId);
    _byIdentity[account.identity] = account;
    return account;
}

void MemoryAccountBook::Save(const Account& account) {
    _byIdentity[account.identity] = account;
}

void MemoryAccountBook::Keep(const Change& change) {
    for (const auto& account : change.accounts) Save(account);
    for (const auto& [userId, state] : change.states) _states[userId] = state;
    // Presence is tested, not content: an unset shared leaves the earlier text, an empty one
    // replaces it.
    if (change.shared) _shared = change.shared;
}

std::optional<std::string> MemoryAccountBook::StateOf(uint64_t userId) {
    const auto found = _states.find(userId);
    if (found == _states.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> MemoryAccountBook::SharedState() {
    return _shared;
}

std::vector<Account> MemoryAccountBook::All() {
    std::vector<Account> all;
    for (const auto& [identity, account] : _byIdentity) all.push_back(account);
    // The map runs in identity order, which puts "dev:" entries before "guest:" ones whatever
    // their ids.
    std::ranges::sort(all, {}, &Account::userId);
    return all;
}

}  // namespace localstack
