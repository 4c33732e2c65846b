/*
 * Turns a record's raw bytes into a ScriptRecord, reading words low byte first and dropping fact
 * conditions above the last fact the game checks.
 */
#include "simulate/ScriptRecord.h"

namespace zelkor::simulate {

namespace {
int Word(const semantics::RecordBytes& b, int at) { return b[static_cast<std::size_t>(at)] | (b[static_cast<std::size_t>(at) + 1] << 8); }
// Reads the 16 bits as two's complement: 0xFFFF gives -1, 0x7FFF stays 32767.
int Signed(int word) { return word >= 0x8000 ? word - 0x10000 : word; }
// 368 is kept, 369 becomes kNone16; setFact skips this limit, since it is no condition.
int Fact(int raw) { return raw > kLastCheckedFact ? kNone16 : raw; }
}  // namespace

ScriptRecord DecodeRecord(const semantics::RecordBytes& b) {
  ScriptRecord r;
  r.flags = Word(b, 0);
  r.requiredItem = Signed(Word(b, 2));
  r.rawFactTrue = Word(b, 4);
  r.rawFactFalse = Word(b, 6);
  r.factTrue = Fact(r.rawFactTrue);
  r.factFalse = Fact(r.rawFactFalse);
  r.quest = b[8];
  r.firstDay = b[9];
  r.lastDay = b[10];
  r.approach = b[11];
  r.opinion = b[12];
  r.quote = b[13];
  r.quoteCount = b[14];
  r.startQuest = b[15];
  r.endQuest = b[16];
  r.triggerNpc = b[17];
  r.triggerRecord = b[18];
  r.setFact = Word(b, 20);
  r.giftItem = Word(b, 22);
  r.goToGrid = Word(b, 24);
  r.action = Signed(Word(b, 26));
  return r;
}

}  // namespace zelkor::simulate
