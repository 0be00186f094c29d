#pragma once
#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QString>
#include <memory>

class QPaintEngine;

namespace output {

// A piece of text as a painter hands it to a paint engine: the characters
// and the font they are shaped and drawn in.
struct PaintedText {
    QString text;
    QFont font;
};

// A paint device that paints nothing and notes the text of every text item
// painted on it, in order. It answers every question about itself as the
// device it stands in for does, so a painter on it is handed exactly the
// text items a painter on that device is handed: a PDF writer writes one
// text object per item, and these texts tell which characters its glyphs
// stand for.
class TextItemRecorder : public QPaintDevice {
public:
    explicit TextItemRecorder(const QPaintDevice& like);
    ~TextItemRecorder() override;

    QList<PaintedText> texts() const;
    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    const QPaintDevice& m_like;
    std::unique_ptr<Engine> m_engine;
};

} // namespace output
