// Where the HDR window reads its images ("cyfry.raw", "stopnie.raw",
// "pasek.raw") from.
//
// A data set of one's own is an index file and its sample folders; the
// images only draw the window's text and colour bar. So an image beside the
// data wins (an own set may bring its own artwork), and one that is not there
// comes from the program's example folder. When neither holds it the error
// names the file and both places it was looked for.
#pragma once

#include <string>

namespace didactics {

// The name to open the image by: `name` itself when dataFolder (the current
// folder, where the data's relative names are resolved) holds it, else the
// path of exampleFolder's copy. Raises didactics::Error when neither exists.
// Only existence is checked here; reading reports a short or unreadable file.
std::string FindWindowImage(const std::string& name, const std::string& dataFolder,
                            const std::string& exampleFolder);

}  // namespace didactics
