#pragma once
// Failure of a text file: creating, writing, committing, or text that cannot be read
// (malformed UTF-8). The message names the file and, where there is one, the system's reason.
#include <stdexcept>
#include <string>

class TextFileError : public std::runtime_error {
public:
    explicit TextFileError(const std::string& message)
        : std::runtime_error(message)
    {
    }
};
