#pragma once
// The text of a stored error, for the logs of the window machinery.

#include <exception>
#include <string>

inline std::string ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}
