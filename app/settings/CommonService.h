// The program's file locations: its files under the app-data folder and
// the resource folders beside the working directory. The chip and decoder
// names, the refresh multiples and the screen colours stand in files of
// their own (ChipNames.h, RefreshMultiples.h, ScreenColors.h).
#pragma once

#include <QString>

namespace CommonService {

QString appDataPath();
QString receiverParamFilePath();
QString painterFilePath();
QString screenFilePath();
QString smartSettingFilePath();
QString systemSettingFilePath();
QString resourceDir();
QString standardBoardsDir();

}  // namespace CommonService
