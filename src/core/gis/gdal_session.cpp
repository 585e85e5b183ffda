/*
 * Registers GDAL's drivers once per process and sends GDAL's messages on each thread to the
 * innermost live GdalErrorCapture. Captures nest, each restoring the one before it when destroyed,
 * so they must end in reverse order of creation.
 */
#include "gdal_session.h"

#include <cpl_error.h>
#include <gdal.h>
#include <mutex>

namespace korbal {

void EnsureGdalRegistered() {
    static std::once_flag once;
    std::call_once(once, [] { GDALAllRegister(); });
}

namespace {
thread_local GdalErrorCapture* currentCapture = nullptr;

void CPL_STDCALL CaptureHandler(CPLErr errorClass, CPLErrorNum, const char* message) {
    // Only warnings and worse are kept; the latest overwrites the earlier ones.
    if (currentCapture != nullptr && message != nullptr && errorClass >= CE_Warning) {
        currentCapture->Record(message);
    }
}
} // namespace

GdalErrorCapture::GdalErrorCapture() : outer_(currentCapture) {
    EnsureGdalRegistered();
    currentCapture = this;
    CPLPushErrorHandler(CaptureHandler);
}

GdalErrorCapture::~GdalErrorCapture() {
    CPLPopErrorHandler();
    currentCapture = outer_;
}

} // namespace korbal
