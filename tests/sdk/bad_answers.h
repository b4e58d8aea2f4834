// Ways in which a server can answer, and yet give neither a configuration nor a batch's receipt.
#pragma once

#include "server/test_server.h"

inline std::vector<TestServer::Answer> BadAnswers() {
    std::string wide = "{";
    for (int i = 0; i < 50'000; ++i) wide += '"' + std::to_string(i) + "\":0,";
    return {
        {.body = "{}", .status = 500},
        {.body = ""},
        {.body = "null"},
        {.body = "[]"},
        {.body = "\xFF\xFE<html>"},
        {.body = R"({"errors": 1, "configs": 1})"},
        {.body = R"({"configs": {"a": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}}"},
        {.body = wide + "\"end\":0}"},
        {.body = "{}", .manner = TestServer::Manner::CloseHalfWay},
        {.manner = TestServer::Manner::Endless},
    };
}
