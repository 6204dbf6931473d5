// The public interface of the core library: plain exported functions named
// Vantor_*, the records they exchange, the callback types and result codes.
// Every export catches its own failures and reports them as a result code.
#pragma once

#include <cstdint>

#include "core/api/VantorRecords.h"

#define VANTOR_API extern "C" __attribute__((visibility("default")))

// Opaque handles. The context handle comes first in the context-level
// exports; the display handle in the per-display and per-card exports.
struct CoreContext;
class DisplayObject;

// Result codes the library produces. Any other non-zero code comes from the
// transport callback and is passed up unchanged.
enum VantorResult : int {
  VANTOR_OK = 0,
  VANTOR_FILE_OPEN_FAILED = 3,
  VANTOR_FILE_PARSE_FAILED = 4,
  VANTOR_INVALID_PARAMETER = 7,
  VANTOR_NO_RECEIVING_CARD = 51,
  VANTOR_CARD_DATA_CRC = 55,
  VANTOR_CARD_FLASH_VERIFY = 56,
  VANTOR_NO_SENDING_CARD = 150,
  VANTOR_SENDING_FLASH_VERIFY = 151,
  VANTOR_COMM_INVALID_PARAMETER = 1101,
  VANTOR_COMM_CHECKSUM = 1104,
  VANTOR_COMM_DATA_ERROR = 1105,
};

// The program's transport: sends txLen bytes and, when rxLen > 0, stores
// exactly rxLen reply bytes. kind is the frame's object (0-15); delayMs is 0
// except in send-only mode. Returns 0 or a communication result code.
typedef int (*TransferCallback)(const uint8_t* tx, int txLen, uint8_t* rx, int rxLen, int kind,
                                int delayMs, void* user);

// Progress of a long operation, called on the thread that runs it.
typedef void (*ProgressCallback)(int status, int percent, void* user);

// ---- Initialisation and library-wide settings ----
// Writes the library version (6) to each pointer that is not null.
VANTOR_API void Vantor_Version(int* version, int* versionAgain);
VANTOR_API CoreContext* Vantor_Init();
VANTOR_API void Vantor_DeInit(CoreContext* ctx);
VANTOR_API void Vantor_SetSrcFrameRate(CoreContext* ctx, float rate);
VANTOR_API float Vantor_GetSrcFrameRate(CoreContext* ctx);
VANTOR_API int Vantor_SetLightOrderProcFront(CoreContext* ctx, int flag);
// The handle is accepted and ignored: the flag is library-wide.
VANTOR_API int Vantor_IsLightOrderProcFront(CoreContext* ctx);
VANTOR_API int Vantor_SetWorkMode(CoreContext* ctx, int mode);
VANTOR_API void Vantor_SetSysConf(CoreContext* ctx, int workMode, int sysClockOption,
                                  int sysPwmWeightOption, int ignored, int revDataToFile,
                                  int sysWaveOption, int simuDataToFile);
VANTOR_API void Vantor_GetSysConf(CoreContext* ctx, int* workMode, int* sysClockOption,
                                  int* sysPwmWeightOption, int* sysJumpOption, int* revDataToFile,
                                  int* sysWaveOption, int* simuDataToFile);
VANTOR_API void Vantor_DataWriteCtrl(CoreContext* ctx, int writeCtrlData, int writeWaveData,
                                     int writeDriverReg, int writeScanOrder, int writeLightOrder,
                                     int writeBufWrite, int writePsramAddr, int writeBitOrder,
                                     int writeGamma);
VANTOR_API int Vantor_AutoDecideCtrl(CoreContext* ctx, int detect, int autoDecide);

// ---- Transport ----

// ---- Command log ----

// ---- Sending cards ----

// ---- Receiving-card commands ----

// ---- Receiving-card parameters ----

// ---- Displays and the card layout ----

// ---- Display-wide operations ----

// ---- Settings files ----

// ---- Smart setting ----
// Starting card width and scan count of the wizard for a driver chip and row
// decoder; null pointers are skipped and a null handle does nothing.
VANTOR_API void Vantor_DefaultConfForSmartSetting(CoreContext* ctx, int icType, int mosType,
                                                  uint16_t* width, uint8_t* scanNum);

// ---- Driver-chip functions ----
// The load limits of a board and display pair (largest card width and height,
// lit share of the frame, shortest pulse). The handle is not used; null
// out-pointers are skipped and outputs the chip's path does not write keep
// their values. The records receive the writes of the timing computation.
// 7 for null records or records without a needed divisor (scan, break or
// horizontal port count, refresh or sub-frame count), else 0.
VANTOR_API int Vantor_GetDispLimits(CoreContext* ctx, StructBoardParam* board,
                                    StructDispParam* disp, int32_t* maxLoadWidth,
                                    int32_t* maxLoadHeight, float* lightRatio, int32_t* lsbTime);
// Frequency in Hz of a clock index (low byte counts); 0 with a null handle.
VANTOR_API int Vantor_GetClkFreq(CoreContext* ctx, int index);
// Refresh rate in Hz of a PWM chip's registers (refresh multiple times the
// rounded card frame rate); 0 with a null handle or record, or scanNum 0.
VANTOR_API int Vantor_Driver_GetFreshRate(CoreContext* ctx, StructBoardParam* board,
                                          StructDispParam* disp);
// Grey-scale bits of the chip's registers; 0 as above.
VANTOR_API int Vantor_Driver_GetBitCnt(CoreContext* ctx, StructBoardParam* board,
                                       StructDispParam* disp);
// GCLK ratio of the chip's registers; 0.0 with a null handle or record.
VANTOR_API float Vantor_Driver_GClkDiv(CoreContext* ctx, StructBoardParam* board,
                                       StructDispParam* disp);
// Fills the display record's register tables and uMosReg with the chip's
// defaults. The handle is not examined; 7 for null records, else 0.
VANTOR_API int Vantor_chipRegDefault(CoreContext* ctx, StructBoardParam* board,
                                     StructDispParam* disp);
