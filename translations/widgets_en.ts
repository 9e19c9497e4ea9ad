<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>widgets</name>
    <message>
        <source>&apos;%1&apos; não é um valor válido.</source>
        <translation>&apos;%1&apos; is not a valid value.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número inteiro válido.</source>
        <translation>&apos;%1&apos; is not a valid whole number.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida.</source>
        <translation>&apos;%1&apos; is not a valid date.</translation>
    </message>
    <message>
        <source>Calendário</source>
        <translation>Calendar</translation>
    </message>
</context>
<context>
    <name>widgets::DBGrid</name>
    <message>
        <source>Arraste o cabeçalho de uma coluna aqui para agrupar por essa coluna</source>
        <translation>Drag a column header here to group by that column</translation>
    </message>
</context>
</TS>
