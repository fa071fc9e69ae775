#pragma once

#include <QTranslator>
#include <memory>

// The toolkit's own texts (file dialogs, standard buttons) in Korean, as ours are; nothing when
// the system has no Korean catalogue for them.
std::unique_ptr<QTranslator> koreanToolkitTexts();

// The editor's own light colours for the whole application: the screens draw light bars, cards and
// rows of their own, and a dark desktop palette would put light text on them.
void useLightScheme();

// Names the desktop's own font family for the whole application instead of a generic one, so that
// `\` beside Korean letters comes from that font too: a generic family lets the Korean run's font
// draw it, and Korean fonts draw `\` as ₩, which in a Windows file name reads wrong.
void useDesktopFontForLatinText();

// Sets up the application (name, Korean toolkit texts), shows the main window and runs until it
// ends. A file named on the command line is opened at start as "불러오기" would open it.
int runMyApp(int argc, char** argv);
