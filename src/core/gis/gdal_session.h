#pragma once

#include <QString>

namespace korbal {

// GDAL's drivers are registered once per process, by the first caller.
void EnsureGdalRegistered();

// Collects GDAL's error messages on this thread while it lives, instead of GDAL printing them
// on standard error; the last one becomes the reason in our own message.
class GdalErrorCapture {
public:
    GdalErrorCapture();
    ~GdalErrorCapture();
    GdalErrorCapture(const GdalErrorCapture&) = delete;
    GdalErrorCapture& operator=(const GdalErrorCapture&) = delete;

    // The last failure or warning GDAL reported, empty when none.
    QString LastMessage() const { return last_; }
    void Record(const char* message) { last_ = QString::fromUtf8(message); }

private:
    GdalErrorCapture* outer_ = nullptr;
    QString last_;
};

} // namespace korbal
