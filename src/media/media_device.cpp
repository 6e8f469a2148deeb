#include "media/media_device.h"

namespace media {

std::string MediaDeviceKind;

}  // namespace media
