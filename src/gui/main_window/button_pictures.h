#pragma once

#include <QIcon>

namespace korbal {

// The pictures of the four top buttons, drawn here: asking the style for its standard icons
// searches the desktop's icon themes, which cost the window's start more than all its controls.
QIcon NewBasinPicture();
QIcon OpenPicture();
QIcon SavePicture();
QIcon SettingsPicture();

} // namespace korbal
