#pragma once

namespace korbal {

// The three options of the report dialog, read when a writer starts.
struct ReportOptions {
    bool inputData = true;
    bool results = true;
    bool comments = true;

    // A report with neither section has nothing to say; the dialog offers no writer then.
    bool HasContent() const { return inputData || results; }
};

} // namespace korbal
