<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <source>Error data format for receiving card's flash(%1).</source>
        <translation>接收卡Flash数据格式错误(%1)。</translation>
    </message>
    <message>
        <source>Save data into receiving card's flash failed(%1).</source>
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
</TS>
