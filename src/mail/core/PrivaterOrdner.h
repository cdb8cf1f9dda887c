// The serial e-mail window's private temporary folder: made (mode 0700)
// under the program's temporary folder when the window opens, removed with
// everything in it when the window closes. Merged letters and their copies
// exist only here.
#pragma once

#include <QString>

namespace zk::mail {

class PrivateFolder {
public:
    // Under `parent` (the program's temporary folder); empty path on failure.
    explicit PrivateFolder(const QString& parent);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    bool valid() const { return !path_.isEmpty(); }
    // The folder with a trailing separator; empty when it could not be made.
    QString path() const { return path_; }
    // A new, empty folder of its own inside this one, with a trailing
    // separator; empty on failure.
    QString newSubfolder(const QString& prefix) const;
    // A name "Tmp..." inside that no file has yet, for the caller to write:
    // only this program writes in the folder, so the file is made once, by
    // its writer. Empty when there is no folder.
    QString newFileName(const QString& suffix = {});

private:
    QString path_;
    int files_ = 0;
};

// Only the base name of a name typed by the user: path separators and what
// stands before them removed; empty, "." and ".." give `fallback`.
QString SafeFileName(const QString& typed, const QString& fallback);

}  // namespace zk::mail
