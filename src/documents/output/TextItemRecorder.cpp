/*
 * Records the text a painter would hand to a given device, without drawing anything. The recorder
 * takes that device's sizes, resolutions and engine features, so layout and the painter's handling
 * of text run as they would there. Its private engine keeps each text item's characters and font
 * in painting order and ignores every other drawing call. Paint on it first, then read texts().
 * The device passed in is held by reference, so it must outlive the recorder.
 */
#include "documents/output/TextItemRecorder.h"

#include <QPaintEngine>

namespace output {

// It accepts every call and keeps no painter state, since only each item's text and font are
// wanted.
class TextItemRecorder::Engine : public QPaintEngine {
public:
    explicit Engine(PaintEngineFeatures features) : QPaintEngine(features) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    // item.font() is the font at the moment of the call, so text painted in several fonts gives
    // one entry per item.
    void drawTextItem(const QPointF&, const QTextItem& item) override
    {
        texts << PaintedText{item.text(), item.font()};
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}

    QList<PaintedText> texts;
};

namespace {
// The features of the other device's engine, asked flag by flag: the painter
// decides by them whether text reaches the engine as text.
QPaintEngine::PaintEngineFeatures FeaturesOf(const QPaintDevice& device)
{
    QPaintEngine::PaintEngineFeatures features;
    const QPaintEngine* engine = device.paintEngine();
    // A device without an engine has no features to copy, so all of them are claimed.
    if (!engine)
        return QPaintEngine::AllFeatures;
    // Each of the 32 single-bit flags is tested on its own, so the set is copied exactly,
    // including flags not named here.
    for (unsigned bit = 0; bit < 32; ++bit) {
        const auto flag = static_cast<QPaintEngine::PaintEngineFeature>(1u << bit);
        if (engine->hasFeature(flag))
            features |= flag;
    }
    return features;
}
} // namespace

TextItemRecorder::TextItemRecorder(const QPaintDevice& like)
    : m_like(like), m_engine(std::make_unique<Engine>(FeaturesOf(like)))
{
}

TextItemRecorder::~TextItemRecorder() = default;

QList<PaintedText> TextItemRecorder::texts() const
{
    return m_engine->texts;
}

QPaintEngine* TextItemRecorder::paintEngine() const
{
    return m_engine.get();
}

// Every size and resolution is the other device's, so text is laid out and split into items as it
// would be there. The pixel ratios are rounded because metric returns an int. Metrics not listed
// give 0.
int TextItemRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_like.width();
    case PdmHeight:
        return m_like.height();
    case PdmWidthMM:
        return m_like.widthMM();
    case PdmHeightMM:
        return m_like.heightMM();
    case PdmNumColors:
        return m_like.colorCount();
    case PdmDepth:
        return m_like.depth();
    case PdmDpiX:
        return m_like.logicalDpiX();
    case PdmDpiY:
        return m_like.logicalDpiY();
    case PdmPhysicalDpiX:
        return m_like.physicalDpiX();
    case PdmPhysicalDpiY:
        return m_like.physicalDpiY();
    case PdmDevicePixelRatio:
        return qRound(m_like.devicePixelRatioF());
    case PdmDevicePixelRatioScaled:
        return qRound(m_like.devicePixelRatioF() * devicePixelRatioFScale());
    }
    return 0;
}

} // namespace output
