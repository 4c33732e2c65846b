// The About box's chime through Qt Multimedia (module zelkor-chime, see ui/common/Modules.h).
#include <QSoundEffect>
#include <QUrl>
#include <QtGlobal>

// Plays the chime while the box is up; one player is kept as a child of `owner` for its life.
extern "C" Q_DECL_EXPORT void zelkor_chime_play(QObject* owner) {
  auto* chime = owner->findChild<QSoundEffect*>(QStringLiteral("AboutSound"), Qt::FindDirectChildrenOnly);
  if (!chime) {
    chime = new QSoundEffect(owner);
    chime->setObjectName(QStringLiteral("AboutSound"));
    chime->setSource(QUrl(QStringLiteral("qrc:/sounds/about.wav")));
  }
  chime->play();
}
