#pragma once

// Sets up the application (name, English toolkit texts), shows the main window and runs until it
// ends. A file named on the command line is opened at start as "불러오기" would open it.
int runMyApp(int argc, char** argv);
