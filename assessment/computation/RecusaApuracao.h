#pragma once
// A refusal of the computation that the window shows as an information box
// followed by a silent abort (the assessment is closed). Left uncaught it
// still reaches the error window with its text.
#include <framework/core/FrameworkError.h>

class RecusaApuracao : public FrameworkError {
public:
    using FrameworkError::FrameworkError;
};
