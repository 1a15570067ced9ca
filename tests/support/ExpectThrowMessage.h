#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>

// EXPECT_THROW_MSG(statement, ExceptionType, message): the statement throws
// an ExceptionType (or one derived from it) whose what() is exactly message.
// Nothing thrown, another exception or another message each fail the test
// and it goes on. A statement with a comma outside parentheses, such as a
// braced list, goes in parentheses of its own.
#define EXPECT_THROW_MSG(statement, ExceptionType, message)                                        \
    do {                                                                                           \
        const std::string tavra_expected_message_(message);                                        \
        try {                                                                                      \
            statement;                                                                             \
            ADD_FAILURE() << #statement " throws nothing; expected " #ExceptionType ": "           \
                          << tavra_expected_message_;                                              \
        } catch (const ExceptionType& tavra_thrown_) {                                             \
            EXPECT_EQ(std::string(tavra_thrown_.what()), tavra_expected_message_)                  \
                << #statement " threw " #ExceptionType " with another message";                    \
        } catch (...) {                                                                            \
            ADD_FAILURE() << #statement " throws " << tavra_test::CurrentExceptionText()           \
                          << "; expected " #ExceptionType ": " << tavra_expected_message_;         \
        }                                                                                          \
    } while (false)

namespace tavra_test {

// What the exception being handled is, for a failure's message.
inline std::string CurrentExceptionText()
{
    try {
        throw;
    } catch (const std::exception& other) {
        return std::string("another exception: ") + other.what();
    } catch (...) {
        return "something that is not a std::exception";
    }
}

}  // namespace tavra_test
