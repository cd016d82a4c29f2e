#pragma once

#include <QString>

namespace vanto {

// A household's files (the survey file and its journal, copies, log.txt,
// archives, vanto.ini) and the folders that hold them are readable by the
// household's own account alone, whatever the umask it runs with.

// Makes every file and folder the process creates from now on owner-only.
// The programs call it first thing; the helpers below do not rely on it.
void keepNewFilesToOwner();

// Creates the file owner-only when it is not there, and takes the rights of
// group and others from it when it is. False when neither could be done.
bool makeOwnerOnlyFile(const QString &path);

// Creates the folder (and missing parents) owner-only, or takes the rights of
// group and others from it when it exists. False when it is not a folder
// afterwards or its rights could not be set.
bool makeOwnerOnlyFolder(const QString &path);

// Takes the rights of group and others from an existing file or folder.
bool restrictToOwner(const QString &path);

} // namespace vanto
