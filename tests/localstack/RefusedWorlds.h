#pragma once
// World files the stand-in must refuse, each with the words its refusal must hold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/localstack/World.h"

namespace localstacktest {

struct RefusedWorld {
    const char* name;
    std::string text;
    const char* reason;
};

inline void ExpectEachRefused(const std::vector<RefusedWorld>& worlds) {
    for (const auto& c : worlds) {
        SCOPED_TRACE(c.name);
        try {
            localstack::World::FromJsonText(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const localstack::WorldError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

}  // namespace localstacktest
