<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DialogTitleBar</name>
    <message>
        <source>DialogTitleBar</source>
        <translation>DialogTitleBar</translation>
    </message>
    <message>
        <source>弹窗标题</source>
        <translation>Dialog Title</translation>
    </message>
</context>
</TS>
