<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AgeingPatternPageClass</name>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Show Colors</source>
        <translation>显示颜色</translation>
    </message>
    <message>
        <source>Time of one color(s) ：</source>
        <translation>单色时长(秒)：</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>显示网格</translation>
    </message>
    <message>
        <source>Time of grid(s) ：</source>
        <translation>网格时长(秒)：</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>横线</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>竖线</translation>
    </message>
    <message>
        <source>Left Oblique</source>
        <translation>左斜线</translation>
    </message>
    <message>
        <source>Right Oblique</source>
        <translation>右斜线</translation>
    </message>
    <message>
        <source>Line ：</source>
        <translation>线距：</translation>
    </message>
    <message>
        <source>Speed ：</source>
        <translation>速度：</translation>
    </message>
</context>
<context>
    <name>BlurPatternPageClass</name>
    <message>
        <source>Is Auto</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>BoardInfosDialog</name>
    <message>
        <source>BoardInfosDialog</source>
        <translation>模组信息</translation>
    </message>
    <message>
        <source>Module Informations</source>
        <translation>模组信息</translation>
    </message>
    <message>
        <source>Module Type ：</source>
        <translation>模组类型：</translation>
    </message>
    <message>
        <source>Module Size ：</source>
        <translation>模组尺寸：</translation>
    </message>
    <message>
        <source>Driver Chip ：</source>
        <translation>驱动芯片：</translation>
    </message>
    <message>
        <source>Decoding ：</source>
        <translation>译码芯片：</translation>
    </message>
    <message>
        <source>Scan Mode ：</source>
        <translation>扫描方式：</translation>
    </message>
    <message>
        <source>Breaks ：</source>
        <translation>折数：</translation>
    </message>
    <message>
        <source>Double-Clock ：</source>
        <translation>双时钟：</translation>
    </message>
    <message>
        <source>Exist Null ：</source>
        <translation>存在空点：</translation>
    </message>
    <message>
        <source>The module is too large to draw its map.</source>
        <translation>模组过大，无法画出走线图。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>并行</translation>
    </message>
    <message>
        <source>Single bus</source>
        <translation>单总线</translation>
    </message>
    <message>
        <source>3 color 16 dot serial</source>
        <translation>三色16点串行</translation>
    </message>
    <message>
        <source>3 color 12 dot serial</source>
        <translation>三色12点串行</translation>
    </message>
    <message>
        <source>3 color 8 dot serial</source>
        <translation>三色8点串行</translation>
    </message>
    <message>
        <source>3 color 4 dot serial</source>
        <translation>三色4点串行</translation>
    </message>
    <message>
        <source>3 color 2 dot serial</source>
        <translation>三色2点串行</translation>
    </message>
    <message>
        <source>3 color 1 dot serial</source>
        <translation>三色1点串行</translation>
    </message>
    <message>
        <source>%1 * %2</source>
        <translation>%1 * %2</translation>
    </message>
    <message>
        <source>Common Chip</source>
        <translation>通用芯片</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>静态</translation>
    </message>
    <message>
        <source>%1 Scan</source>
        <translation>%1扫</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CardInfoDialog</name>
    <message>
        <source>CardInfoDialog</source>
        <translation>接收卡信息</translation>
    </message>
    <message>
        <source>ID ：</source>
        <translation>ID：</translation>
    </message>
    <message>
        <source>Sending ：</source>
        <translation>发送卡：</translation>
    </message>
    <message>
        <source>Port ：</source>
        <translation>网口：</translation>
    </message>
    <message>
        <source>X ：</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>Y ：</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>Width ：</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height ：</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CardListEntry</name>
    <message>
        <source>This receiving card cannot be put in a card list: sending card, port and receiving card numbers go up to 256.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommonService</name>
    <message>
        <source>Generic</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Commom Chip</source>
        <translation>通用芯片</translation>
    </message>
    <message>
        <source>Dual-Lock Chip</source>
        <translation>双锁存芯片</translation>
    </message>
    <message>
        <source>Hight Refresh Chip</source>
        <translation>高刷新芯片</translation>
    </message>
    <message>
        <source>Return-to-Zero Code Chip</source>
        <translation>归零码芯片</translation>
    </message>
</context>
<context>
    <name>CorvanelSenderConfigPage</name>
    <message>
        <source>Search completed, %1 devices found in total!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not found, please check if hardware and network connections are normal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <source>The current device has  been switched!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogTitleBar</name>
    <message>
        <source>DialogTitleBar</source>
        <translation>DialogTitleBar</translation>
    </message>
    <message>
        <source>弹窗标题</source>
        <translation>弹窗标题</translation>
    </message>
</context>
<context>
    <name>DriverQueryDialog</name>
    <message>
        <source>Driver Chip Select</source>
        <translation>驱动芯片选择</translation>
    </message>
    <message>
        <source>ICN Series</source>
        <translation>ICN系列</translation>
    </message>
    <message>
        <source>MBI Series</source>
        <translation>MBI系列</translation>
    </message>
    <message>
        <source>SM Series</source>
        <translation>SM系列</translation>
    </message>
    <message>
        <source>FM Series</source>
        <translation>FM系列</translation>
    </message>
    <message>
        <source>MY Series</source>
        <translation>MY系列</translation>
    </message>
    <message>
        <source>DP Series</source>
        <translation>DP系列</translation>
    </message>
    <message>
        <source>SUM Series</source>
        <translation>SUM系列</translation>
    </message>
    <message>
        <source>R-Z Code</source>
        <translation>归零码</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>DriverQueryDialogClass</name>
    <message>
        <source>DriverQueryDialog</source>
        <translation>驱动芯片选择</translation>
    </message>
    <message>
        <source>Query ：</source>
        <translation>查询：</translation>
    </message>
    <message>
        <source>Please select the desired chip type first!</source>
        <translation>请先选择所需的芯片型号！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>FlexGridWidget</name>
    <message>
        <source>Sending: %1
Port: %2
Receiving: %3</source>
        <translation>发送卡：%1
网口：%2
接收卡：%3</translation>
    </message>
</context>
<context>
    <name>GrayPatternPageClass</name>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Gray Value:</source>
        <translation>灰度值：</translation>
    </message>
    <message>
        <source>Hide Value</source>
        <translation>隐藏数值</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Is Auto</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>GridPatternPageClass</name>
    <message>
        <source>GridPatternPage</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>线条</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>横线</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>竖线</translation>
    </message>
    <message>
        <source>Left Oblique</source>
        <translation>左斜线</translation>
    </message>
    <message>
        <source>Right Oblique</source>
        <translation>右斜线</translation>
    </message>
    <message>
        <source>Line :</source>
        <translation>线宽：</translation>
    </message>
    <message>
        <source>Gap :</source>
        <translation>间距：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Is Auto</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>InerraticScreen</name>
    <message>
        <source>Sending: %1
Port: %2
Receiving: %3
Width: %4
Height: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending:
Null
Width: %1
Height: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending:
Port:
Receiving:0
Width: %1
Height: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X：</source>
        <translation type="unfinished">X：</translation>
    </message>
    <message>
        <source>Y：</source>
        <translation type="unfinished">Y：</translation>
    </message>
    <message>
        <source>Rows：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Number ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Number ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width ：</source>
        <translation type="unfinished">宽度：</translation>
    </message>
    <message>
        <source>As Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height ：</source>
        <translation type="unfinished">高度：</translation>
    </message>
    <message>
        <source>As Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Connect ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <source>A port chain holds at most 256 receiving cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The function is not yet open!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IrregularBoxDialog</name>
    <message>
        <source>The stored layout has more data groups than a cabinet holds (128); only the first 128 are shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please create a list of data groups and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a cell first and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cabinet holds at most 128 data groups; reduce the rows or columns and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every data group needs an ID from 0 to 127. Please correct it and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The group ID cannot be duplicated. Please correct it and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished">询问</translation>
    </message>
    <message>
        <source>There are gaps or overlaps between the ports, are you sure you want to save this configuration?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished">提示</translation>
    </message>
</context>
<context>
    <name>IrregularBoxDialogClass</name>
    <message>
        <source>Construct Cabinet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IrregularScreen</name>
    <message>
        <source>Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished">询问</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <source>The list is full (256 cards).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Card Infos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no receiving card in the list, so it cannot be edited!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the receiving card that needs to be edited first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no receiving card in the list anymore!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the receiving card that needs to be deleted first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current row in the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear all data in the list?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LightnessSettingDialog</name>
    <message>
        <source>LightnessSettingDialog</source>
        <translation>屏幕亮度设置</translation>
    </message>
    <message>
        <source>Screen Brightness Settings</source>
        <translation>屏幕亮度设置</translation>
    </message>
    <message>
        <source>Brightness ：</source>
        <translation>亮度：</translation>
    </message>
    <message>
        <source>Constrast Ratio ：</source>
        <translation>对比度：</translation>
    </message>
    <message>
        <source>Color Temperature ：</source>
        <translation>色温：</translation>
    </message>
    <message>
        <source>Gamma Value ：</source>
        <translation>伽马值：</translation>
    </message>
    <message>
        <source>Warm Tone</source>
        <translation>暖色调</translation>
    </message>
    <message>
        <source>Cool Tone</source>
        <translation>冷色调</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Save To Hardware</source>
        <translation>保存到接收卡</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Are you sure you want to save parameters to hardware?</source>
        <translation>确定要把参数保存到接收卡吗？</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation>参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work Mode: %1    Comm Mode:%2    %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Infos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-Func Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan QR code to download app and publish programs after module is configured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Test</source>
        <translation type="unfinished">屏幕测试</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device Found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work Mode:RGB24   Comm Mode:Ethernet   Current IP:%1   Serial Num:%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonitorInfoPage</name>
    <message>
        <source>MonitorInfoPage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoreSettingsDialog</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is incorrect!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MoreSettingDialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additonal Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Signal Display ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade In Starting ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DCLK Duty Cycle ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Clock Phase ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Groups ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Source Frame Rate(Hz) ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Rotation ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Gap Time(us) ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction By Point ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Edge Position ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Points Lighting Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Clock Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 Degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90 Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180 Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>270 Degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
<context>
    <name>MosQueryDialog</name>
    <message>
        <source>Decoding Chip Select</source>
        <translation>译码芯片选择</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>ICN Series</source>
        <translation>ICN系列</translation>
    </message>
    <message>
        <source>SM Series</source>
        <translation>SM系列</translation>
    </message>
    <message>
        <source>DB Series</source>
        <translation>DB系列</translation>
    </message>
    <message>
        <source>DP Series</source>
        <translation>DP系列</translation>
    </message>
    <message>
        <source>RuiChips</source>
        <translation>RuiChips</translation>
    </message>
</context>
<context>
    <name>MosQueryDialogClass</name>
    <message>
        <source>MosQueryDialog</source>
        <translation>译码芯片选择</translation>
    </message>
    <message>
        <source>Query ：</source>
        <translation>查询：</translation>
    </message>
    <message>
        <source>Please select the desired chip type first!</source>
        <translation>请先选择所需的芯片型号！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MultifunctionPage</name>
    <message>
        <source>MultifunctionpPage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PartnerDeviceListEditor</name>
    <message>
        <source>Devices to Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the devices listed here are searched, each on its own port (6000 unless given). A device without a serial number is shown under its IP address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: the IP address must be four numbers from 0 to 255 separated by dots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: the port must be a whole number from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: the serial number may hold at most 20 Latin-1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <source>The list is saved; the next search tries these %1 devices.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>PasswordDialog</source>
        <translation>PasswordDialog</translation>
    </message>
    <message>
        <source>Password Input</source>
        <translation>密码输入</translation>
    </message>
    <message>
        <source>Password ：</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PlaceholderChipPanel</name>
    <message>
        <source>The parameter panel of this driver chip (%1) is not available in this build.</source>
        <translation>此版本不提供该驱动芯片(%1)的参数面板。</translation>
    </message>
</context>
<context>
    <name>PortExchangeDialog</name>
    <message>
        <source>Tips</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <source>The data groups of this cabinet cannot be exchanged: check the cabinet size, split style and module size (at most 101 data groups).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test pattern window could not be created!</source>
        <translation type="unfinished">无法创建测试画面窗口！</translation>
    </message>
    <message>
        <source>Please click on cell in the list above according to the position displayed in white on the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill in cell of the list above with number displayed on the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Null Ports Count : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port numbers must be whole numbers from 1 to %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished">询问</translation>
    </message>
    <message>
        <source>The port list is empty or there are duplicate IDs. Do you want to continue the operation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The display is correct?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished">错误</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation type="unfinished">参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>PortExchangeDialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Group Exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished">重置</translation>
    </message>
    <message>
        <source>NULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished">撤销</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
<context>
    <name>QEL7720_AdvancedSettings</name>
    <message>
        <source>QEL7720 Advanced Settings</source>
        <translation>QEL7720高级设置</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The flash data is empty!!</source>
        <translation>Flash数据为空！！</translation>
    </message>
    <message>
        <source>Parameters read successfully!</source>
        <translation>参数读取成功！</translation>
    </message>
    <message>
        <source>The DVDD code %1 has no voltage; the DVDD selection was kept.</source>
        <translation>DVDD代码%1没有对应的电压，DVDD的选择保持不变。</translation>
    </message>
</context>
<context>
    <name>QEL7720_AdvancedSettingsClass</name>
    <message>
        <source>QEL7720_AdvancedSettings</source>
        <translation>QEL7720高级设置</translation>
    </message>
    <message>
        <source>Trans：</source>
        <translation>发送卡：</translation>
    </message>
    <message>
        <source>Netport：</source>
        <translation>网口：</translation>
    </message>
    <message>
        <source>Rev ID：</source>
        <translation>接收卡ID：</translation>
    </message>
    <message>
        <source>VRef：</source>
        <translation>VRef：</translation>
    </message>
    <message>
        <source>VDD_Pll：</source>
        <translation>VDD_Pll：</translation>
    </message>
    <message>
        <source>DVDD：</source>
        <translation>DVDD：</translation>
    </message>
    <message>
        <source>VDD_PS：</source>
        <translation>VDD_PS：</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Readback</source>
        <translation>回读</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>QEL7720_UpdateFlash</name>
    <message>
        <source>QEL7720 Flash Update</source>
        <translation>QEL7720 Flash更新</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Failed to open the file!</source>
        <translation>打开文件失败！</translation>
    </message>
    <message>
        <source>Failed to read the file!</source>
        <translation>读取文件失败！</translation>
    </message>
    <message>
        <source>Please load file first!</source>
        <translation>请先加载文件！</translation>
    </message>
    <message>
        <source>data(*.bin)|*.bin</source>
        <translation>数据(*.bin)|*.bin</translation>
    </message>
</context>
<context>
    <name>QEL7720_UpdateFlashClass</name>
    <message>
        <source>QEL7720_UpdateFlash</source>
        <translation>QEL7720 Flash更新</translation>
    </message>
    <message>
        <source>Trans：</source>
        <translation>发送卡：</translation>
    </message>
    <message>
        <source>Netport：</source>
        <translation>网口：</translation>
    </message>
    <message>
        <source>Rev ID：</source>
        <translation>接收卡ID：</translation>
    </message>
    <message>
        <source>File Path：</source>
        <translation>文件路径：</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>QelMessageBox</name>
    <message>
        <source>QelMessageBox</source>
        <translation>QelMessageBox</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RGBExchangeDialog</name>
    <message>
        <source>Tips</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <source>There is no screen to send the colour order to; it is kept and goes out with the next Send.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished">错误</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation type="unfinished">参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation type="unfinished">参数发送成功！</translation>
    </message>
    <message>
        <source>RGBExchangeDialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB Order Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 1 ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 2 ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel 3 ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished">红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished">绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished">蓝色</translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished">关闭</translation>
    </message>
</context>
<context>
    <name>ReadCardDialog</name>
    <message>
        <source>ReadCardDialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read From Receiving Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending Card ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending Port ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving Card ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
<context>
    <name>ReceiverConfigPage</name>
    <message>
        <source>No Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left To Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right To Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top To Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom To Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additonal Fun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoding Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <source>The cabinet size %1 x %2 in the loaded parameters is outside what the page accepts; it is shown as %3 x %4 and will be sent as shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading size exceeds the limit, please modify before proceeding!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished">错误</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished">询问</translation>
    </message>
    <message>
        <source>Do you really want to save the configurations into flash?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters saving failed!
Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters saved successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading failed, please check if the serial number input or device connection is normal!
Error : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readed successfully, datas has been reloaded!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>config(*.disp)|*.disp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading failed, please check if the specified file is working properly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File saving failed, please check if the specified path is functioning properly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File saved successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File does not exist, the record will be removed soon!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File loading failed, please check if the specified file is working properly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File loaded successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to USB drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config(*.bin)|*.bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File open failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed!
Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReceiverConfigPage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cabinet Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width(pix)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height(pix)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split Style：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cascade：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irregular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Num：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Construct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness Percent ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum OE ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Module Type ：</source>
        <translation type="unfinished">模组类型：</translation>
    </message>
    <message>
        <source>Driver Chip ：</source>
        <translation type="unfinished">驱动芯片：</translation>
    </message>
    <message>
        <source>Driver Class ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decoding ：</source>
        <translation type="unfinished">译码芯片：</translation>
    </message>
    <message>
        <source>Scan Mode ：</source>
        <translation type="unfinished">扫描方式：</translation>
    </message>
    <message>
        <source>Module Size ：</source>
        <translation type="unfinished">模组尺寸：</translation>
    </message>
    <message>
        <source>Breaks ：</source>
        <translation type="unfinished">折数：</translation>
    </message>
    <message>
        <source>Double-Clock ：</source>
        <translation type="unfinished">双时钟：</translation>
    </message>
    <message>
        <source>Exist Null ：</source>
        <translation type="unfinished">存在空点：</translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click to load file content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Settings</source>
        <translation type="unfinished">智能设置</translation>
    </message>
    <message>
        <source>Send Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save U-Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RevParamConfTypeDialog</name>
    <message>
        <source>Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Cards In The Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <source>There is no specified receiving card to send. Please select at least one card and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RevParamConfTypeDialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the starting coordinate of cards as (0,0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Click on cell in the list below to select the receiving card!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>* Please check if receiving card infos in the list below meets your expectations!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
<context>
    <name>RyxCoreAPI</name>
    <message>
        <source>Ok(%1).</source>
        <translation>成功(%1)。</translation>
    </message>
    <message>
        <source>XML instance create failed(%1).</source>
        <translation>XML实例创建失败(%1)。</translation>
    </message>
    <message>
        <source>File create failed(%1).</source>
        <translation>文件创建失败(%1)。</translation>
    </message>
    <message>
        <source>Open file failed(%1).</source>
        <translation>打开文件失败(%1)。</translation>
    </message>
    <message>
        <source>Read file failed(%1).</source>
        <translation>读取文件失败(%1)。</translation>
    </message>
    <message>
        <source>Write file failed(%1).</source>
        <translation>写入文件失败(%1)。</translation>
    </message>
    <message>
        <source>File format error(%1).</source>
        <translation>文件格式错误(%1)。</translation>
    </message>
    <message>
        <source>Invalid parameter(%1).</source>
        <translation>参数无效(%1)。</translation>
    </message>
    <message>
        <source>Invalid parameter for receiving card(%1).</source>
        <translation>接收卡参数无效(%1)。</translation>
    </message>
    <message>
        <source>No receiving card(%1).</source>
        <translation>没有接收卡(%1)。</translation>
    </message>
    <message>
        <source>Failed to create buffer for receiving card(%1).</source>
        <translation>创建接收卡缓冲区失败(%1)。</translation>
    </message>
    <message>
        <source>Not meeting requirements for upgrade the receiving card(%1).</source>
        <translation>不满足接收卡升级条件(%1)。</translation>
    </message>
    <message>
        <source>Verification failed for receiving card upgrade program(%1).</source>
        <translation>接收卡升级程序校验失败(%1)。</translation>
    </message>
    <message>
        <source>Error data format for receiving card&apos;s flash(%1).</source>
        <translation>接收卡Flash数据格式错误(%1)。</translation>
    </message>
    <message>
        <source>Save data into receiving card&apos;s flash failed(%1).</source>
        <translation>保存数据到接收卡Flash失败(%1)。</translation>
    </message>
    <message>
        <source>No sending card(%1).</source>
        <translation>没有发送卡(%1)。</translation>
    </message>
    <message>
        <source>Verification failed for sending card upgrade program(%1).</source>
        <translation>发送卡升级程序校验失败(%1)。</translation>
    </message>
    <message>
        <source>No communication object(%1).</source>
        <translation>没有通信对象(%1)。</translation>
    </message>
    <message>
        <source>Invalid parameter for communication(%1).</source>
        <translation>通信参数无效(%1)。</translation>
    </message>
    <message>
        <source>Failed to create buffer for communication(%1).</source>
        <translation>创建通信缓冲区失败(%1)。</translation>
    </message>
    <message>
        <source>Failed to create communication event(%1).</source>
        <translation>创建通信事件失败(%1)。</translation>
    </message>
    <message>
        <source>Checksum of communication is error(%1).</source>
        <translation>通信校验和错误(%1)。</translation>
    </message>
    <message>
        <source>Communication data error(%1).</source>
        <translation>通信数据错误(%1)。</translation>
    </message>
    <message>
        <source>Communication data check failed(%1).</source>
        <translation>通信数据检查失败(%1)。</translation>
    </message>
    <message>
        <source>No USB device(%1).</source>
        <translation>没有USB设备(%1)。</translation>
    </message>
    <message>
        <source>Failed to open USB(%1).</source>
        <translation>打开USB失败(%1)。</translation>
    </message>
    <message>
        <source>USB write error(%1).</source>
        <translation>USB写入错误(%1)。</translation>
    </message>
    <message>
        <source>USB read error(%1).</source>
        <translation>USB读取错误(%1)。</translation>
    </message>
    <message>
        <source>USB read none data(%1).</source>
        <translation>USB未读到数据(%1)。</translation>
    </message>
    <message>
        <source>Failed to open serial port(%1).</source>
        <translation>打开串口失败(%1)。</translation>
    </message>
    <message>
        <source>Failed to configure serial port(%1).</source>
        <translation>配置串口失败(%1)。</translation>
    </message>
    <message>
        <source>Serial port write error(%1).</source>
        <translation>串口写入错误(%1)。</translation>
    </message>
    <message>
        <source>Serial port read error(%1).</source>
        <translation>串口读取错误(%1)。</translation>
    </message>
    <message>
        <source>Serial port read none data(%1).</source>
        <translation>串口未读到数据(%1)。</translation>
    </message>
    <message>
        <source>Socket connection failed(%1).</source>
        <translation>网络连接失败(%1)。</translation>
    </message>
    <message>
        <source>Socket start error(%1).</source>
        <translation>网络启动错误(%1)。</translation>
    </message>
    <message>
        <source>Socket write error(%1).</source>
        <translation>网络写入错误(%1)。</translation>
    </message>
    <message>
        <source>Socket read error(%1).</source>
        <translation>网络读取错误(%1)。</translation>
    </message>
    <message>
        <source>Unknown error(%1).</source>
        <translation>未知错误(%1)。</translation>
    </message>
</context>
<context>
    <name>ScreenCreatePage</name>
    <message>
        <source>Tab 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScreenCreatePage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save U-Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished">错误</translation>
    </message>
    <message>
        <source>The number of screens could not be set to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config(*.json)|*.json;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File loading failed, please check if the specified file is working properly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <source>File loaded successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File saving failed, please check if the specified path is functioning properly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File saved successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to USB drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config(*.bin)|*.bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File open failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed!
Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters send failed!
Error : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished">询问</translation>
    </message>
    <message>
        <source>Do you really want to save the configurations into flash?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters saving failed!
Error : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters saved successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading failed, please check if the serial number input or device connection is normal!
Error : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read successful, data has been reloaded!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenGraphicsView</name>
    <message>
        <source>Sending: %1<byte value="xd"/>
Port: %2<byte value="xd"/>
Receiving: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenTestDialog</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The test pattern window could not be created!</source>
        <translation>无法创建测试画面窗口！</translation>
    </message>
    <message>
        <source>Screen Test</source>
        <translation>屏幕测试</translation>
    </message>
</context>
<context>
    <name>ScreenTestDialogClass</name>
    <message>
        <source>ScreenTestDialog</source>
        <translation>屏幕测试</translation>
    </message>
    <message>
        <source>X：</source>
        <translation>X：</translation>
    </message>
    <message>
        <source>Y：</source>
        <translation>Y：</translation>
    </message>
    <message>
        <source>Width：</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height：</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Top Most</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Hide View</source>
        <translation>隐藏窗口</translation>
    </message>
    <message>
        <source>Screen Shot</source>
        <translation>截屏</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Streaks</source>
        <translation>条纹</translation>
    </message>
    <message>
        <source>Lattice</source>
        <translation>点阵</translation>
    </message>
    <message>
        <source>Aging</source>
        <translation>老化</translation>
    </message>
</context>
<context>
    <name>SenderConfigPage</name>
    <message>
        <source>Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <source>Found %1 sending card in total!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found %1 receiving card in total!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished">错误</translation>
    </message>
    <message>
        <source>
Error : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is busy with another operation, please try again when it has finished!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters sent successfully!</source>
        <translation type="unfinished">参数发送成功！</translation>
    </message>
    <message>
        <source>Parameters sent failed!
Error : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open program file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program file(*.bin)|*.bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished">询问</translation>
    </message>
    <message>
        <source>Are you sure you want to upgrade FPGA using the program file %1 ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to upgrade MCU using the program file %1 ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SenderConfigPageWorkObj</name>
    <message>
        <source>Upgrade cancelled: the program in flash is incomplete, please upgrade again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching, %1 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading information ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgraded successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgraded failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SignalExchangeDialog</name>
    <message>
        <source>SignalExchangeDialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
<context>
    <name>SmartSettingDialog</name>
    <message>
        <source>Smart Settings</source>
        <translation>智能设置</translation>
    </message>
    <message>
        <source>Smart Settings %1</source>
        <translation>智能设置 %1</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Parameters sending failed!
Error : </source>
        <translation>参数发送失败！
错误：</translation>
    </message>
    <message>
        <source>Please fill in the correct number of serial chips!</source>
        <translation>请填写正确的串行芯片数量！</translation>
    </message>
    <message>
        <source>Please select a signal port within the data sets!</source>
        <translation>请在数据组数以内选择信号接口！</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Setup has been completed, please check if the LED display is normal!</source>
        <translation>设置已完成，请检查LED显示屏是否正常！</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>The operation may not be completed yet. Are you sure you want to exit the smart settings?</source>
        <translation>操作可能尚未完成，确定要退出智能设置吗？</translation>
    </message>
    <message>
        <source>The rows lit per break do not fit the rows lit and the module width!</source>
        <translation>每折点亮行数与点亮行数及模组宽度不相符！</translation>
    </message>
    <message>
        <source>The module width is too large for the rows per break!</source>
        <translation>模组宽度对每折行数而言过大！</translation>
    </message>
    <message>
        <source>The module has more points than a receiving card can hold (at most 1024)!</source>
        <translation>模组点数超出接收卡的容量（最多1024）！</translation>
    </message>
    <message>
        <source>The module has more scan lines than the test pattern can show!</source>
        <translation>模组扫描行数超出测试画面能显示的范围！</translation>
    </message>
</context>
<context>
    <name>SmartSettingDialogClass</name>
    <message>
        <source>SmartSettingDialog</source>
        <translation>智能设置</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>SmartSettingStep1</name>
    <message>
        <source>Parallel drive</source>
        <translation>并行驱动</translation>
    </message>
    <message>
        <source>Single bus</source>
        <translation>单总线</translation>
    </message>
    <message>
        <source>3 color 16 dot serial</source>
        <translation>三色16点串行</translation>
    </message>
    <message>
        <source>3 color 12 dot serial</source>
        <translation>三色12点串行</translation>
    </message>
    <message>
        <source>3 color 8 dot serial</source>
        <translation>三色8点串行</translation>
    </message>
    <message>
        <source>3 color 4 dot serial</source>
        <translation>三色4点串行</translation>
    </message>
    <message>
        <source>3 color 2 dot serial</source>
        <translation>三色2点串行</translation>
    </message>
    <message>
        <source>3 color 1 dot serial</source>
        <translation>三色1点串行</translation>
    </message>
    <message>
        <source>J%1</source>
        <translation>J%1</translation>
    </message>
</context>
<context>
    <name>SmartSettingStep1Class</name>
    <message>
        <source>Inerratic Module</source>
        <translation>规则模组</translation>
    </message>
    <message>
        <source>Irregular Module</source>
        <translation>不规则模组</translation>
    </message>
    <message>
        <source>QEL7720Data Sets ：</source>
        <translation>QEL7720数据组数：</translation>
    </message>
    <message>
        <source>Data Sets ：</source>
        <translation>数据组数：</translation>
    </message>
    <message>
        <source>Module Width ：</source>
        <translation>模组宽度：</translation>
    </message>
    <message>
        <source>Driver Chip ：</source>
        <translation>驱动芯片：</translation>
    </message>
    <message>
        <source>Signal Port ：</source>
        <translation>信号接口：</translation>
    </message>
    <message>
        <source>Data Type ：</source>
        <translation>数据类型：</translation>
    </message>
    <message>
        <source>Chip Count(1 set-color) ：</source>
        <translation>芯片数(每组单色)：</translation>
    </message>
    <message>
        <source>Decoding ：</source>
        <translation>译码芯片：</translation>
    </message>
    <message>
        <source>Double Clock ：</source>
        <translation>双时钟：</translation>
    </message>
</context>
<context>
    <name>SmartSettingStep2</name>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
</context>
<context>
    <name>SmartSettingStep2Class</name>
    <message>
        <source>SmartSettingStep2</source>
        <translation>智能设置第2步</translation>
    </message>
    <message>
        <source>Is Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>State 1</source>
        <translation>状态1</translation>
    </message>
    <message>
        <source>State 2</source>
        <translation>状态2</translation>
    </message>
    <message>
        <source>State 3</source>
        <translation>状态3</translation>
    </message>
    <message>
        <source>Display ：</source>
        <translation>显示：</translation>
    </message>
</context>
<context>
    <name>SmartSettingStep3Class</name>
    <message>
        <source>SmartSettingStep3</source>
        <translation>智能设置第3步</translation>
    </message>
    <message>
        <source>Num of rows lightened in module</source>
        <translation>模组点亮行数</translation>
    </message>
</context>
<context>
    <name>SmartSettingStep4Class</name>
    <message>
        <source>SmartSettingStep4</source>
        <translation>智能设置第4步</translation>
    </message>
    <message>
        <source>Num of rows lightened in module</source>
        <translation>模组点亮行数</translation>
    </message>
</context>
<context>
    <name>SmartSettingStep5Class</name>
    <message>
        <source>SmartSettingStep5</source>
        <translation>智能设置第5步</translation>
    </message>
    <message>
        <source>Number of null points： </source>
        <translation>空点数：</translation>
    </message>
    <message>
        <source>Null Point</source>
        <translation>空点</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>SystemSettingsDialog</name>
    <message>
        <source>SystemSettingsDialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Chinese(CN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English(US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The baud rate must be a whole number above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP address must be four numbers from 0 to 255 separated by dots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port must be a whole number from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished">提示</translation>
    </message>
</context>
<context>
    <name>UserMessages</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>VerifiedRewrite</name>
    <message>
        <source>Reading</source>
        <translation>正在读取</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>正在擦除</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>正在写入</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>正在校验</translation>
    </message>
    <message>
        <source>Resetting</source>
        <translation>正在复位</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Parameters written successfully!</source>
        <translation>参数写入成功！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Parameters writing failed!
Error : </source>
        <translation>参数写入失败！
错误：</translation>
    </message>
    <message>
        <source>Data check failed.</source>
        <translation>数据校验失败。</translation>
    </message>
    <message>
        <source>Parameters readback failed!
Error : </source>
        <translation>参数回读失败！
错误：</translation>
    </message>
    <message>
        <source>The device is busy with another operation. Please try again when it has finished.</source>
        <translation>设备正忙于其他操作，请在操作完成后重试。</translation>
    </message>
</context>
<context>
    <name>VittaPatternPageClass</name>
    <message>
        <source>VittaPatternPage</source>
        <translation>条纹</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Height :</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Stretching :</source>
        <translation>拉伸：</translation>
    </message>
    <message>
        <source>Gray Level :</source>
        <translation>灰阶：</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Move To Left</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>Move To Right</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>Is Auto</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>module_texts</name>
    <message>
        <source>Parallel</source>
        <translation type="unfinished">并行</translation>
    </message>
    <message>
        <source>R-Z Code</source>
        <translation type="unfinished">归零码</translation>
    </message>
    <message>
        <source>3 color 16 dot serial</source>
        <translation type="unfinished">三色16点串行</translation>
    </message>
    <message>
        <source>3 color 12 dot serial</source>
        <translation type="unfinished">三色12点串行</translation>
    </message>
    <message>
        <source>3 color 8 dot serial</source>
        <translation type="unfinished">三色8点串行</translation>
    </message>
    <message>
        <source>3 color 4 dot serial</source>
        <translation type="unfinished">三色4点串行</translation>
    </message>
    <message>
        <source>3 color 2 dot serial</source>
        <translation type="unfinished">三色2点串行</translation>
    </message>
    <message>
        <source>3 color 1 dot serial</source>
        <translation type="unfinished">三色1点串行</translation>
    </message>
    <message>
        <source>Static</source>
        <translation type="unfinished">静态</translation>
    </message>
    <message>
        <source>%1 Scan</source>
        <translation type="unfinished">%1扫</translation>
    </message>
    <message>
        <source>%1 * %2</source>
        <translation type="unfinished">%1 * %2</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished">是</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished">否</translation>
    </message>
</context>
<context>
    <name>processStateDlg</name>
    <message>
        <source>SmartSettingStep2</source>
        <translation>SmartSettingStep2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
