// The stand-in's table of requests, in process on the shipped world: every kind the schema has, sent
// before a login, is refused as such (only the connection's own questions and the login itself are
// answered), and the lobby answers the next request all the same.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/localstack/Lobby.h"
#include "tools/localstack/World.h"

namespace {

using namespace localstack;

TEST(LobbyDispatch, BeforeALoginEveryKindButPingVersionAndLoginIsRefused) {
    std::vector<std::string> log;
    Lobby lobby(World::FromFile(QM_LOCALSTACK_WORLD), "1.0",
                [&](const std::string& line) { log.push_back(line); });
    const ConnectionId guest = lobby.Open();
    const auto* payload = Request::descriptor()->FindOneofByName("payload");
    ASSERT_NE(payload, nullptr);
    ASSERT_GT(payload->field_count(), 60);
    for (int i = 0; i < payload->field_count(); ++i) {
        const auto* field = payload->field(i);
        SCOPED_TRACE(field->name());
        Request request;
        request.GetReflection()->MutableMessage(&request, field);
        log.clear();
        const auto out = lobby.Handle(guest, request);
        for (const auto& o : out) EXPECT_EQ(o.to, guest);
        const auto kind = request.payload_case();
        if (kind == Request::kPing || kind == Request::kVersion || kind == Request::kLogin) {
            // The login is refused too, for want of a token, but by the login itself.
            EXPECT_EQ(out.size(), 1u);
            continue;
        }
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find(field->name() + " before login"), std::string::npos) << log[0];
        ASSERT_LE(out.size(), 1u);
        if (out.empty()) continue;  // an answer with no refusal form is left unsaid, as the log says
        const Response& answer = out[0].response;
        const auto* answered = Response::descriptor()->FindFieldByNumber(answer.payload_case());
        ASSERT_NE(answered, nullptr);
        EXPECT_EQ(answered->name(), field->name());
        const auto& refusal = answer.GetReflection()->GetMessage(answer, answered);
        if (const auto* success = refusal.GetDescriptor()->FindFieldByName("success")) {
            EXPECT_FALSE(refusal.GetReflection()->GetBool(refusal, success));
        }
        if (const auto* error = refusal.GetDescriptor()->FindFieldByName("error")) {
            EXPECT_EQ(refusal.GetReflection()->GetEnumValue(refusal, error), UNEXPECTED);
        }
    }
}

}  // namespace
