<?xml version="1.0" encoding="UTF-8"?>
<tileset name="broken" tileheight="16" tilecount="4" columns="2">
 <image source="../images/props.png" width="32" height="32"/>
</tileset>
