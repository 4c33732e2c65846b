// The About box's chime through Qt Multimedia (module zelkor-chime, see ui/common/Modules.h).
// The samples go straight to an audio sink: QSoundEffect's shared sample cache can deadlock
// with its loading thread when the program ends while the sound is still being read.
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <QtEndian>
#include <QtGlobal>

namespace {

// The format and the samples of a plain PCM RIFF WAVE image; false for anything else.
bool ReadWave(const QByteArray& wave, QAudioFormat& format, QByteArray& samples) {
  if (wave.size() < 12 || !wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE") return false;
  const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(wave.constData() + at); };
  const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(wave.constData() + at); };
  bool haveFormat = false;
  for (qsizetype at = 12; at + 8 <= wave.size();) {
    const QByteArray id = wave.mid(at, 4);
    const quint32 size = u32(at + 4);
    const qsizetype body = at + 8;
    if (size > quint64(wave.size() - body)) return false;
    if (id == "fmt " && size >= 16) {
      const quint16 tag = u16(body), channels = u16(body + 2), bits = u16(body + 14);
      const quint32 rate = u32(body + 4);
      if (tag != 1 || channels < 1 || channels > 2 || (bits != 8 && bits != 16) || rate == 0 || rate > 192000)
        return false;
      format.setSampleRate(static_cast<int>(rate));
      format.setChannelCount(channels);
      format.setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
      haveFormat = true;
    } else if (id == "data" && haveFormat) {
      samples = wave.mid(body, size);
      return true;
    }
    at = body + size + (size & 1);
  }
  return false;
}

}  // namespace

// Plays the chime while the box is up; one sink and its samples are kept as children of
// `owner` for its life, started again from the beginning each time.
extern "C" Q_DECL_EXPORT void zelkor_chime_play(QObject* owner) {
  auto* sink = owner->findChild<QAudioSink*>(QStringLiteral("AboutSound"), Qt::FindDirectChildrenOnly);
  auto* samples = owner->findChild<QBuffer*>(QStringLiteral("AboutSoundSamples"), Qt::FindDirectChildrenOnly);
  if (!sink || !samples) {
    QFile file(QStringLiteral(":/sounds/about.wav"));
    QAudioFormat format;
    QByteArray data;
    if (!file.open(QIODevice::ReadOnly) || !ReadWave(file.readAll(), format, data)) return;
    samples = new QBuffer(owner);
    samples->setObjectName(QStringLiteral("AboutSoundSamples"));
    samples->setData(data);
    if (!samples->open(QIODevice::ReadOnly)) return;
    sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, owner);
    sink->setObjectName(QStringLiteral("AboutSound"));
  }
  sink->stop();
  samples->seek(0);
  sink->start(samples);
}
