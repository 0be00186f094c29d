#pragma once
#include <QString>
#include <span>

namespace law {

// The short names by which screens and documents point at a statute, and the
// title each statute carries in the checked statute files.
struct StatuteKey {
    const char* key;   // "民事诉讼法"
    const char* title; // "《中华人民共和国民事诉讼法》", exactly as the files head it
    // Version line for a statute whose heading gives no date the program can
    // put in Chinese; empty where the heading does.
    const char* versionWhenUnstated;
};

std::span<const StatuteKey> StatuteKeys();

// The key for a key, a common other name ("民诉法"), or a title with or
// without its book-title marks; empty when none fits.
QString KeyOf(const QString& nameOrTitle);

// The key whose title the files use for this statute; empty when none.
QString KeyForTitle(const QString& title);

// The fallback version line of a key (see StatuteKey); empty when none.
QString VersionWhenUnstated(const QString& key);

} // namespace law
