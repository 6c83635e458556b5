#pragma once

// Built-in caption arrays: the English (slot 1) and Chinese (slot 2) form of
// every caption, message and list the windows show. Slot 0 is never used.
// The tables are constant data, ready before any code runs; a window shows
// slot gLanguage. Texts are UTF-8 and kept exactly as the program shows them.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// One caption in both languages.
struct Caption {
    std::array<std::string_view, 3> slot{};

    constexpr Caption() = default;
    constexpr Caption(std::string_view english, std::string_view chinese)
        : slot{std::string_view{}, english, chinese}
    {
    }

    // The text of a language (1 English, 2 Chinese); empty for any other index.
    constexpr std::string_view operator()(int language) const
    {
        return language == 1 || language == 2 ? slot[static_cast<std::size_t>(language)]
                                              : std::string_view{};
    }
    constexpr std::string_view operator[](int language) const { return (*this)(language); }
    // The text of the current language (gLanguage).
    std::string_view cur() const;
    constexpr std::span<const Caption> all() const { return {this, 1}; }
};

// A list indexed by (item, language); items count from 1.
template <std::size_t N>
struct CaptionList {
    std::array<Caption, N> items;

    static constexpr int count = static_cast<int>(N);

    // Empty for an item or language out of range.
    constexpr std::string_view operator()(int item, int language) const
    {
        return item >= 1 && item <= count ? items[static_cast<std::size_t>(item - 1)](language)
                                          : std::string_view{};
    }
    std::string_view cur(int item) const
    {
        return item >= 1 && item <= count ? items[static_cast<std::size_t>(item - 1)].cur()
                                          : std::string_view{};
    }
    constexpr std::span<const Caption> all() const { return items; }
};

// A plain list of texts, items counting from 1.
template <std::size_t N>
struct TextList {
    std::array<std::string_view, N> items;

    static constexpr int count = static_cast<int>(N);

    constexpr std::string_view operator()(int item) const
    {
        return item >= 1 && item <= count ? items[static_cast<std::size_t>(item - 1)]
                                          : std::string_view{};
    }
};

// Kept for the start-up order: the arrays are constant data, so there is
// nothing left to fill.
inline void InitCaptions() {}

// Main window, dialogs and page buttons

inline constexpr Caption StrModel{"Model", "机型"};
inline constexpr Caption StrFrequency{"Frequency", "频率"};
inline constexpr Caption StrModelInfo{"Model Information", "机型信息"};
inline constexpr Caption StrCOM{"COM", "通信口"};
inline constexpr Caption StrLanguageSelect{"Language Select", "语言选择"};
inline constexpr TextList<4> StrLanguageList{{"English", "Chinese", "英语", "中文"}};
inline constexpr Caption StrSetLanguage{"Set Language", "语言设置"};
// The Chinese menu texts put the &-marked letter in parentheses after the word, as in (&C); most
// English texts mark a letter inside the word itself.
inline constexpr Caption StrMnuChannelEdit{"&Channel Edit", "信道编辑(&C)"};
// Cut, Copy, Paste and Delete use the parenthesised (&X) form in English as well.
inline constexpr Caption StrMnuCut{"Cut(&X)", "剪切(&X)"};
inline constexpr Caption StrMnuCopy{"Copy(&C)", "复制(&C)"};
inline constexpr Caption StrMnuPaste{"Paste(&V)", "粘帖(&V)"};
inline constexpr Caption StrMnuDelete{"Delete(&D)", "删除(&D)"};
inline constexpr Caption StrMnuFile{"&File", "文件&F"};
inline constexpr Caption StrMnuNew{"&New", "新建(&N)"};
inline constexpr Caption StrMnuOpen{"&Open", "打开(&O)"};
inline constexpr Caption StrMnuSave{"&Save", "保存(&S)"};
inline constexpr Caption StrMnuSaveAs{"Save &As", "另存为(&A)"};
inline constexpr Caption StrMnuPrint{"&Print", "打印(&P)"};
inline constexpr Caption StrMnuExit{"E&xit", "退出(&X)"};
inline constexpr Caption StrMnuModel{"&Model", "机型(&M)"};
inline constexpr Caption StrMnuModelInfo{"&Model Information", "机型信息(&M)"};
inline constexpr Caption StrMnuEdit{"&Edit", "编辑(E)"};
inline constexpr Caption StrMnuChannelInfo{"&Channel Information", "信道信息(&C)"};
inline constexpr Caption StrMnuFunctionSetup{"&Function Setup", "功能设定(&O)"};
inline constexpr Caption StrMnuKeySetting{"&Key Setting", "键设置(&K)"};
inline constexpr Caption StrMnuScanInfo{"&Scan Information", "扫描信息(&S)"};
inline constexpr Caption StrMnuDTMF{"&DTMF", "DTMF(双音多频)(&D)"};
inline constexpr Caption StrMnu2Tone{"2TONE", "2TONE"};
inline constexpr Caption StrMnu5Tone{"5TONE", "5TONE"};
inline constexpr Caption StrMnuEmergencyInfo{"Emergency Information", "紧急报警信息"};
inline constexpr Caption StrMnuFleetSync{"&Fleet Sync", "Fleet Sync(队列同步)(&F)"};
inline constexpr Caption StrMnuBootImage{"&Written radio boot image", "写入开机图片&T)"};
inline constexpr Caption StrMnuEmbeddedMsg{"Embedded &Message", "嵌入信息(&M)"};
inline constexpr Caption StrMnuLocalMsg{"&Local Message", "本机信息(&L)"};
inline constexpr Caption StrMnuTestData{"Test Data &Information", "测试数据(&I)"};
inline constexpr Caption StrMnuBatchEdit{"&Batch ChannelEdit", "批信道编辑(&B)"};
inline constexpr Caption StrMnuProgram{"&Program", "编程(&P)"};
inline constexpr Caption StrMnuReadFromRadio{"&Read from Radio", "从对讲机读取数据(&R)"};
inline constexpr Caption StrMnuWriteToRadio{"&Write to Radio", "向对讲机写入数据(&W)"};
inline constexpr Caption StrMnuProgramPassword{"Program &PassWord", "写频密码(&P)"};
inline constexpr Caption StrMnuSellerPassword{"&Seller PassWord", "经销商密码(&S)"};
// Holds the same two texts as StrMnuBootImage, under a second name.
inline constexpr Caption StrMnuWriteBootImage{"&Written radio boot image", "写入开机图片&T)"};
inline constexpr Caption StrMnuTools{"&Tools", "工具(&T)"};
inline constexpr Caption StrMnuRadioInfo{"&Radio Information", "对讲机信息(&R)"};
inline constexpr Caption StrMnuSetRadioInfo{"&Set Radio Information", "设置对讲机信息(&S)"};
inline constexpr Caption StrMnuSetting{"&Setting", "设置(&S)"};
inline constexpr Caption StrMnuSetCOM{"Set &COM", "串口设置(&C)"};
inline constexpr Caption StrMnuExtend{"&Extend", "扩展"};
inline constexpr Caption StrMnuSetLanguage{"Set &Language", "语言设置(&L)"};
inline constexpr Caption StrMnuView{"&View", "视图(&V)"};
inline constexpr Caption StrMnuTreeView{"Tree &View", "树视图(&V)"};
inline constexpr Caption StrMnuToolbar{"&Toolbar", "工具栏(&T)"};
inline constexpr Caption StrMnuStatusBar{"&Status Bar", "状态栏(&S)"};
inline constexpr Caption StrMnuWindow{"&Window", "窗口(&W)"};
inline constexpr Caption StrMnuCascade{"&Cascade", "层叠(&C)"};
inline constexpr Caption StrMnuTileVertical{"Tile Windows &Vertically", "纵向平铺窗口(&V)"};
inline constexpr Caption StrMnuTileHorizontal{"Tile Windows &Horizontally", "横向平铺窗口(&H)"};
inline constexpr Caption StrMnuArrangeIcons{"&Arrange Icons", "排列图标(&A)"};
inline constexpr Caption StrMnuCloseAll{"Close All &Windows", "关闭所有窗口(&W)"};
inline constexpr Caption StrMnuHelp{"&Help", "帮助(&H)"};
inline constexpr Caption StrMnuHelpTopics{"&Help topics", "帮助主题(&H)"};
inline constexpr Caption StrMnuAbout{"&About KEL7", "关于 KEL7(&A)"};
inline constexpr Caption StrClose{"&Close", "关闭(&C)"};
inline constexpr Caption StrHelp{"&Help", "帮助(&H)"};

// Messages, file dialog and OK/Cancel

inline constexpr Caption StrAllDataCleared{"All data will be cleared.", "所有数据将被清空。"};
inline constexpr Caption StrDataFile{"Data File", "数据文件"};
inline constexpr Caption StrFileError{"file error.", "文件错误。"};
inline constexpr Caption StrFileVersionError{"file version error.", "文件版本错误。"};
inline constexpr Caption StrFileModified{"File has been modify,save it now?", "当前文件已被修改，是否现在保存？"};
// In both languages the \r\n pair splits the message over two lines, with the question on the
// second.
inline constexpr Caption StrReadFromRadio{"Read data from radio.\r\nDo you wish continue?", "从对讲机读取数据。\r\n是否继续？"};
inline constexpr Caption StrWriteToRadio{"Write data to radio.\r\nDo you wish continue?", "向对讲机写入数据。\r\n是否继续？"};
inline constexpr Caption StrFileOverwrite{"file will be Overwrite,Continue?", "文件将被覆盖，是否继续？"};
// Item 1 is the read message and item 2 the write message. StrProgressCaption keeps the same
// read-then-write order.
inline constexpr CaptionList<2> StrDataCompleted{{{
    {"Read Data Completed.", "读取数据完成。"},
    {"Write Data Completed.", "写入数据完成。"},
}}};
inline constexpr Caption StrModelTypeWrong{"Model type is wrong.", "机型类型错误。"};
inline constexpr Caption StrBandDifferent{"Frequency band is different,Exit?", "与机器频段不同，退出？"};
inline constexpr Caption StrFreqDataCleared{"Frequency data will be cleared.", "频率数据将被清除。"};
inline constexpr Caption StrOK{"&OK", "确定(&O)"};
inline constexpr Caption StrCancel{"&Cancel", "取消(&C)"};
inline constexpr Caption StrWarning{"Warning", "警告"};
inline constexpr Caption StrFreqOutOfRange{"Frequency is out of range.", "频率超出范围。"};

// Channel pages

inline constexpr Caption StrChannelInfoTitle{"Channel Information[Channel -", "信道信息[信道 -"};
inline constexpr Caption StrGroup{"Group", "组"};
inline constexpr Caption StrVFOStep{"VFO Step", "VFO步进"};
inline constexpr Caption StrCall1{"Call 1", "呼叫1"};
inline constexpr Caption StrCall2{"Call 2", "呼叫2"};
inline constexpr Caption StrCH{"CH", "信道"};
inline constexpr Caption StrRxFreq{"RX Frequency", "接收频率"};
inline constexpr Caption StrTxFreq{"TX FreQuency", "发射频率"};
// StrEditDecode and StrEditEncode below have the same English text, but they also carry CTCSS/DCS
// in the Chinese text.
inline constexpr Caption StrDecode{"CTCSS/DCS Decode", "解码"};
inline constexpr Caption StrEncode{"CTCSS/DCS Encode", "编码"};
inline constexpr Caption StrTxPower{"TX Power", "发射功率"};
inline constexpr Caption StrScanAdd{"Scan Add", "扫描添加"};
inline constexpr Caption StrReverse{"Reverse", "倒频"};
inline constexpr Caption StrTalkAround{"Talk Around", "脱网"};
inline constexpr Caption StrCompander{"Compander", "压扩"};
inline constexpr Caption StrOptSignal{"Opt Signal", "可选信令"};
inline constexpr Caption StrJumpFreq{"Jump Freq", "跳频"};
inline constexpr Caption StrChannelSpacing{"Channel Spacing", "宽/窄带"};
inline constexpr Caption StrMore{"More", "更多"};
inline constexpr Caption StrNone{"None", "无"};
// Items 1 to 3 run Low, Middle, High; any other item number gives an empty view.
inline constexpr CaptionList<3> StrPowerList{{{
    {"Low", "低"},
    {"Middle", "中"},
    {"High", "高"},
}}};
// Item 1 is the 12.5K narrow spacing and item 2 the 25K wide one.
inline constexpr CaptionList<2> StrSpacingList{{{
    {"12.5K(Narrow)", "12.5K(窄带)"},
    {"25K(Wide)", "25K(宽带)"},
}}};
inline constexpr CaptionList<2> StrScanAddList{{{
    {"Add", "添加"},
    {"Del", "删除"},
}}};
// Holds the same two items, in the same Off-then-On order, as StrOffOnList.
inline constexpr CaptionList<2> StrChOffOnList{{{
    {"Off", "关"},
    {"On", "开"},
}}};
inline constexpr CaptionList<4> StrPttIdList{{{
    {"Off", "关"},
    {"Begin", "开始"},
    {"End", "结束"},
    {"Begin And End", "开始和结束"},
}}};
inline constexpr CaptionList<3> StrBusyLockList{{{
    {"0ff", "关"},
    {"Repeater", "中继"},
    {"Carrier", "载波"},
}}};
inline constexpr Caption StrChannelEdit{"Channel Edit", "信道编辑"};
inline constexpr Caption StrChannel{"Channel", "信道"};
inline constexpr Caption StrZone{"Zone", "区域"};
inline constexpr Caption StrZoneName{"Zone Name", "区域名称"};
inline constexpr Caption StrEditRxFreq{"RX Frequency", "接收频率"};
inline constexpr Caption StrEditTxFreq{"TX Frequency", "发射频率"};
inline constexpr Caption StrEditDecode{"CTCSS/DCS Decode", "CTCSS/DCS 解码"};
inline constexpr Caption StrEditEncode{"CTCSS/DCS Encode", "CTCSS/DCS 编码"};
inline constexpr Caption StrOptionSignaling{"Option Signaling", "可选信令"};
inline constexpr Caption StrSPUnmute{"SP Unmute", "SP不静音"};
inline constexpr Caption StrEditChannelSpacing{"Channel Spacing", "宽/窄带"};
inline constexpr Caption StrBusyChannelLockout{"Busy Channel Lock-out", "遇忙锁定"};
inline constexpr Caption StrEmergencySystem{"Emergency System", "紧急报警"};
inline constexpr Caption StrBusyLock{"Busy Lock", "繁忙锁定"};

// Channel dialog labels and key functions

inline constexpr Caption StrOff{"Off", "关"};
inline constexpr Caption StrDefineScramble{"Define Scramble[Hz]", "自定义扰频[Hz]"};
inline constexpr Caption StrDtmfPttId{"DTMF PTTID", "DTMF PTTID"};
inline constexpr Caption StrSquelchMode{"Squelch Mode", "静嗓模式"};
inline constexpr Caption StrTxDisable{"TX Disable", "发射禁止"};
inline constexpr Caption StrCHName{"CH Name", "信道名称"};
inline constexpr Caption StrScramble{"Scramble", "扰频"};
inline constexpr Caption Str5TonePttId{"5TONE PTTID", "5TONE PTTID"};
inline constexpr Caption StrKeySetting{"Key Setting", "键设定"};
// Fourteen items with item 1 None, so the valid item numbers are 1 to 14; 0 or 15 gives empty.
inline constexpr CaptionList<14> StrKeyFunctionList{{{
    {"None", "无"},
    {"Squelch Off", "取消静噪"},
    {"Monitor", "监听"},
    {"Current Channel Power Inquiry", "当前信道功率查询"},
    {"Scan", "扫描"},
    {"Check Power", "电池电量查询"},
    {"Power Change", "功率切换"},
    {"Alert Key", "报警键"},
    {"CALL", "CALL"},
    {"COMPANDER", "压扩"},
    {"SCRAMBLE", "扰频"},
    {"NC", "降噪"},
    {"NR", "消噪"},
    {"Bluetooth connectivity ", "蓝牙连接"},
}}};

// Scan page

inline constexpr Caption StrMaxFreq{"MAX Freq[MHz]", "最大频率[MHz]"};
inline constexpr Caption StrMinFreq{"MIN Freq[MHz]", "最小频率[MHz]"};
inline constexpr Caption StrScanMode{"Scan Mode", "扫描模式"};
inline constexpr Caption StrPriorityScan{"Priority Scan", "优先扫描"};
// Items run TO, CO, SO. The Chinese texts are full words, not these abbreviations.
inline constexpr CaptionList<3> StrScanModeList{{{
    {"TO", "时间"},
    {"CO", "载波"},
    {"SO", "搜索"},
}}};
inline constexpr CaptionList<3> StrDcsScanTypeList{{{
    {"TX", "编码"},
    {"RX", "解码"},
    {"All", "全部"},
}}};
inline constexpr Caption StrScanInfo{"Scan Information", "扫描信息"};
inline constexpr Caption StrReturnChannelType{"Return Channel Type", "返回信道类型"};
inline constexpr Caption StrChannelPriority{"Channel Priority", "优先信道"};
// Units stay in brackets after the name, as [s] in English and [秒] in Chinese.
inline constexpr Caption StrLookBackTime{"Look Back Time[s]", "回扫时间[秒]"};
inline constexpr Caption StrStartChannel{"Start Channel", "起始信道"};
inline constexpr Caption StrEndChannel{"End Channel", "结束信道"};
inline constexpr Caption StrDcsScanType{"DCS Scan Type", "亚音频扫描类型"};
inline constexpr Caption StrScanRange{"Scan Range", "信道扫描范围"};
inline constexpr Caption StrDropoutDelayTime{"Dropout Delay Time[s]", "扫描接收恢复延迟时间[秒]"};
inline constexpr Caption StrTxDwellTime{"TX Dwell Time[s]", "扫描发射恢复延迟时间[秒]"};
// Four items in this order. Numbers outside 1 to 4 give an empty view.
inline constexpr CaptionList<4> StrReturnChannelList{{{
    {"Selected", "选定"},
    {"Selected+Current", "选定+当前通话"},
    {"Last Receive Call", "最后接收通话信道"},
    {"Last Used", "最后使用信道"},
}}};
inline constexpr CaptionList<2> StrScanRangeList{{{
    {"All", "全部"},
    {"Mmeory", "内存"},
}}};

// DTMF page

inline constexpr Caption StrNo{"No.", "编号"};

// FleetSync and embedded message pages

inline constexpr Caption StrFleetSyncTitle{"FleetSync", "FleetSync(队列同步)"};
inline constexpr Caption StrFleetSync{"FleetSync", "队列同步"};
inline constexpr Caption StrFleetList{"Fleet List", "队列表"};
inline constexpr Caption StrFleet{"Fleet", "队列"};
inline constexpr Caption StrFleetOwn{"Fleet(Own)", "队列（自身）"};
inline constexpr Caption StrIdOwn{"ID(Own)", "ID（自身）"};
inline constexpr Caption StrFleetSyncBaudRate{"FleetSync Baud Rate[bps]", "队列同步波特率[bps]"};
// Milliseconds are written [ms] in English and [毫秒] in Chinese.
inline constexpr Caption StrDataTxModDelay{"Data TX Modulation Delay Time[ms]", "数据发射调制延迟时间[毫秒]"};
inline constexpr Caption StrMessageModeTimer{"Message Mode Timer[s]", "信息模式定时器[秒]"};
inline constexpr Caption StrPttIdSideTone{"PTT ID Side Tone", "PTT ID 侧音"};
inline constexpr Caption StrAll{"All", "所有"};
inline constexpr Caption StrEmbeddedMessage{"Embedded Message", "嵌入信息"};

// Progress window

inline constexpr CaptionList<2> StrProgressCaption{{{
    {"Read data from radio", "从对讲机读取数据"},
    {"Write data to radio", "向对讲机写入数据"},
}}};
inline constexpr Caption StrCompletion{"Completion percentage:", "完成进度:"};
inline constexpr Caption StrRadioKilled{"Radio is killed,can't be written!", "对讲机被遥毙，不能写入！"};
inline constexpr Caption StrRadioFainted{"Radio is fainted,can't be written!", "对讲机被遥晕，不能写入！"};

// Print list dialog and shared on/off list

inline constexpr CaptionList<2> StrOffOnList{{{
    {"Off", "关"},
    {"On", "开"},
}}};
inline constexpr Caption StrFileName{"File Name", "文件名"};
inline constexpr Caption StrPrintList{"Print List", "打印列表"};
inline constexpr Caption StrSelectPrintItems{"Please select printing items.", "请选择打印项目。"};

// Programming password dialog

inline constexpr Caption gPassWordTitle{"Program PassWord", "编程密码"};
inline constexpr Caption gPassWordLabel{"PassWord", "密码"};

// Every caption array by name (StrLanguageList, a plain list, aside), for
// look-ups by name and for checks over all texts.
struct CaptionTable {
    // The array's name as text, for look-ups by name.
    std::string_view name;
    // A span of one for a single caption, taken from Caption::all, or of N for a CaptionList,
    // taken from CaptionList::all. TextList has no all() and so cannot fill this field.
    std::span<const Caption> items;
};
// Its entries hold views and spans, so the captions they point to must exist for the whole run,
// which the inline constexpr objects above do.
extern const std::span<const CaptionTable> kCaptionTables;
