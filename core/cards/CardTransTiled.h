// Shared base of the P4N1X and Tovani sending cards, which feed a rotation
// stage with the picture split into tiles. Each sub-sender stores a
// base-data block, a line table (image look-up or PSRAM variant) and
// rotation data in flash from 0x200000. Identification and input-rate
// measurement also live here.
#pragma once

#include <vector>

#include "core/cards/CardTransBase.h"
#include "core/cards/PsramLineTable.h"
#include "core/cards/SendingCardTypes.h"

class CCardTransTiled : public CCardTransBase {
 public:
  CCardTransTiled(int32_t cardType, uint8_t cardId, TiledFamily family);

  // The model text and type come from the type, not from the card.
  int GetInfo(char* model, int32_t* typeOut, uint8_t* fpgaMajor, uint8_t* fpgaMinor,
              uint8_t* mcuMajor, uint8_t* mcuMinor) override;
  void ResetFrameRate() override;
  uint8_t MapNetPort(int port) const override;
  uint8_t GetPortGroupBits(int port) const override;
  int GetParamDataSize(int forSave, const PortArea* rects, int16_t rotation,
                       const ImageLineEntry* lines, int lineCount) const override;
  // Layouts a block cannot describe (a port of more than five segments,
  // more tiles than the rotation data holds, a line table beyond its
  // buffer) are refused with 7 before anything is sent.
  int WriteParamToRam(PortArea* rects, ImageLineEntry* lines, int lineCount, int16_t rotation,
                      ChunkCallback callback, void* context) override;
  int SaveParamToFlash(PortArea* rects, ImageLineEntry* lines, int lineCount, int16_t rotation,
                       ChunkCallback callback, void* context) override;

  int SubSenderCount() const;

 protected:
  // The FPGA version (major * 16 + minor) and RAM 0x100, as the frame-rate
  // measurement reads them.
  int ReadRateSource(uint8_t* ram, int* version);
  // Frames to sub-sender s: object 1 with s in the port-group bits.
  FrameAddress SubSenderAddress(int s, bool read) const;
  // The same object in another port group.
  FrameAddress GroupAddress(int group, FrameObject object, bool read) const;
  // Re-reads the flash range via port group 1 and compares it with first:
  // the read error if any, 151 on a mismatch, 0 when identical.
  int VerifyOnGroupOne(FrameObject object, uint32_t flashAddress, const uint8_t* first, int length);

 private:
  struct SubSenderImage;
  struct Layout;
  int NetPortCount() const;
  LineTableCard LineTableSettings(int32_t frameStride4) const;
  // The line table of sub-sender s into image (a sub-sender without lines
  // takes the table of the next one that has some). False on overflow.
  bool BuildLineTable(const Layout& layout, int s, SubSenderImage& image, PortArea* rects,
                      ImageLineEntry* lines, int lineCount) const;
  // Every sub-sender's blocks; false when a layout does not fit them.
  bool BuildImages(std::vector<SubSenderImage>& images, Layout& layout, PortArea* rects,
                   ImageLineEntry* lines, int lineCount, int16_t rotation);
  int SaveSubSender(int s, const SubSenderImage& image, ChunkCallback callback, void* context);

  TiledFamily family_;
};
