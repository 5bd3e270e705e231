#include "publish/ContestOutputSource.h"

#include "core/DrawFingerprint.h"

namespace rostrix {

QString ContestOutputSource::fingerprint() const {
    return drawn != nullptr ? DrawFingerprint::of(*drawn, seed).text() : QString();
}

} // namespace rostrix
