#pragma once
#include <QString>

namespace law {

// One provision as the checked statute files quote it: a numbered article
// (第一百七十一条) or another quoted entry such as a paragraph "（六）" of a
// normative document or an annexed table.
struct Article {
    QString key;     // short name of its statute ("民事诉讼法"); see StatuteKeys.h
    QString statute; // title as the file heads it: "《中华人民共和国民事诉讼法》"
    QString version; // "2023年修正，2024-01-01起施行"; the heading's own words where they cannot be put in Chinese
    int number = 0;     // 171; 0 for an entry that is not a numbered article
    QString numberText; // "第一百七十一条"; empty for other entries
    QString heading;    // the file's heading of the entry (for look-ups by heading)
    QString label; // Chinese caption of an entry that is not a numbered article ("（六）严格限制风险代理收费金额")
    QString text; // the quoted words, one line per paragraph, without markdown
    bool verified = false;
    QString source; // file and line of the entry's heading: "statutes.md:723"

    bool numbered() const { return number > 0; }
    // "《诉讼费用交纳办法》第十三条", or the statute and the entry's caption.
    QString citation() const;
};

// A screen's or a document's pointer to one entry: the statute's short key and
// either the article number or, for an entry that is not a numbered article, the
// beginning of its heading ("(六)", "附件"). UTF-8 literals, so that tables of
// references stay plain constant data.
struct ArticleRef {
    const char* key;
    int number = 0;
    const char* heading = nullptr;
};

} // namespace law
